#include "platform/ui/UI.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/ui/CanvasWalker.hpp"

namespace gv {

GameObject* UI::CreateObject(std::string name, Transform* parent, bool active) {
  GameObject* o = GameObject::Create(std::move(name), parent, active);
  o->AddComponent<RectTransform>();
  return o;
}

std::string UI::PathOf(const GameObject* object) {
  std::string path = object->name;
  for (const Transform* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

std::vector<UIObjectInfo> UI::ActiveObjects() {
  std::vector<UIObjectInfo> found;
  for (Canvas* canvas : EventSystem::current().CanvasesInDrawOrder()) {
    CanvasWalker::Walk(*canvas, [&](const UINode& node) {
      found.push_back({PathOf(node.object), node.BoundsOnScreen(), node.group.alpha, node.object, node.clipped, node.clip});
    });
  }
  return found;
}

nlohmann::ordered_json UI::ActiveObjectsJson() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const UIObjectInfo& info : ActiveObjects()) {
    const GameObject* o = info.object.get();
    nlohmann::ordered_json entry;
    entry["path"] = info.path;
    entry["rect"] = {info.screenRect.x, info.screenRect.y, info.screenRect.width, info.screenRect.height};
    entry["alpha"] = info.alpha;
    if (const Text* text = o->GetComponent<Text>()) entry["text"] = text->text;
    if (const Selectable* s = o->GetComponent<Selectable>()) entry["interactable"] = s->IsInteractable();
    if (const Slider* slider = o->GetComponent<Slider>()) entry["value"] = slider->value();
    if (const Toggle* toggle = o->GetComponent<Toggle>()) entry["isOn"] = toggle->isOn();
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace gv
