/*
 * Creates UI objects and lists what the active canvases show. The list comes from one walk over
 * the canvases in drawing order, and the JSON is made from that same list, so both agree on
 * objects and order. Nothing is cached: a call describes the UI as it stands at that moment.
 */
#include "platform/ui/UI.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/ui/CanvasWalker.hpp"
#include "platform/ui/Icons.hpp"

namespace gv {
namespace {

// The icon an object shows: its image's own, the one its image's sprite means, or its text's.
std::string IconOf(const GameObject& o) {
  if (const Image* image = o.GetComponent<Image>()) {
    if (!image->icon.empty()) return image->icon;
    if (std::string meant = Icons::IconOfSprite(image->sprite); !meant.empty()) return meant;
  }
  // Reached also when there is an image that yields no icon. An empty result means no icon, and
  // the JSON then leaves the key out.
  const Text* text = o.GetComponent<Text>();
  return text ? text->icon : std::string();
}

}  // namespace

GameObject* UI::CreateObject(std::string name, Transform* parent, bool active) {
  GameObject* o = GameObject::Create(std::move(name), parent, active);
  o->AddComponent<RectTransform>();
  return o;
}

std::string UI::PathOf(const GameObject* object) {
  std::string path = object->name;
  // Climbs to the root, putting each name in front: FireButton, Controls/FireButton,
  // HUDCanvas/Controls/FireButton. Siblings of the same name get the same path.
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
    // The walk has just filled this handle and the loop destroys nothing, so it is used without a
    // null check.
    const GameObject* o = info.object.get();
    nlohmann::ordered_json entry;
    entry["path"] = info.path;
    entry["rect"] = {info.screenRect.x, info.screenRect.y, info.screenRect.width, info.screenRect.height};
    entry["alpha"] = info.alpha;
    if (const Text* text = o->GetComponent<Text>()) entry["text"] = text->text;
    if (const std::string icon = IconOf(*o); !icon.empty()) entry["icon"] = icon;
    if (const Selectable* s = o->GetComponent<Selectable>()) entry["interactable"] = s->IsInteractable();
    if (const Slider* slider = o->GetComponent<Slider>()) entry["value"] = slider->value();
    if (const Toggle* toggle = o->GetComponent<Toggle>()) entry["isOn"] = toggle->isOn();
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace gv
