#include "platform/ui/UI.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.hpp"
#include "platform/ui/CanvasWalker.hpp"
#include "platform/ui/Icons.hpp"

namespace gv {
namespace {

Rect BoundsOnScreen(const UINode& node) {
  const Rect& r = node.localRect;
  const Vector2 corners[] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
  Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (Vector2 c : corners) {
    const Vector3 p = node.toScreen.MultiplyPoint3x4({c.x, c.y, 0});
    lo = Vector2::Min(lo, {p.x, p.y});
    hi = Vector2::Max(hi, {p.x, p.y});
  }
  return Rect::MinMax(lo, hi);
}

// The icon an object shows: its image's own, the one its image's sprite means, or its text's.
std::string IconOf(const GameObject& o) {
  if (const Image* image = o.GetComponent<Image>()) {
    if (!image->icon.empty()) return image->icon;
    if (std::string meant = Icons::IconOfSprite(image->sprite); !meant.empty()) return meant;
  }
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
  for (const Transform* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

std::vector<UIObjectInfo> UI::ActiveObjects() {
  std::vector<UIObjectInfo> found;
  for (Canvas* canvas : EventSystem::current().CanvasesInDrawOrder()) {
    CanvasWalker::Walk(*canvas, [&](const UINode& node) {
      found.push_back({PathOf(node.object), BoundsOnScreen(node), node.group.alpha, node.object});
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
    if (const std::string icon = IconOf(*o); !icon.empty()) entry["icon"] = icon;
    if (const Selectable* s = o->GetComponent<Selectable>()) entry["interactable"] = s->IsInteractable();
    if (const Slider* slider = o->GetComponent<Slider>()) entry["value"] = slider->value();
    if (const Toggle* toggle = o->GetComponent<Toggle>()) entry["isOn"] = toggle->isOn();
    list.push_back(std::move(entry));
  }
  return list;
}

}  // namespace gv
