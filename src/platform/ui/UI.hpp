#pragma once

// The public header of the UI: canvases, rect transforms, canvas groups, texts, images, buttons,
// sliders, toggles, scroll views, the event system that sends them touches, and their tweens.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Sprites.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "platform/ui/UIEvent.hpp"
#include "platform/ui/UITweens.hpp"

namespace gv {

class GameObject;
class Transform;

// One UI object as the dump lists it.
struct UIObjectInfo {
  std::string path;  // names from the scene root, "HUDCanvas/Controls/FireButton"
  Rect screenRect;   // screen pixels, the bounding box when rotated
  float alpha = 1;   // of its canvas groups
  Handle<GameObject> object;
  bool clipped = false;  // a mask over it leaves only `clip` of the screen visible
  Rect clip;
};

// Helpers over all canvases.
class UI {
 public:
  // A new object with a rect transform under `parent` (a canvas or another UI object).
  static GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool active = true);
  // Every object active in the hierarchy on an active canvas, in drawing order (bottom first).
  static std::vector<UIObjectInfo> ActiveObjects();
  // The same as JSON: [{"path", "rect": [x, y, width, height], "alpha", and "text" for a text,
  // "interactable" for a widget, "value" for a slider, "isOn" for a toggle}].
  static nlohmann::ordered_json ActiveObjectsJson();
  // Names from the scene root to the object, joined by '/'.
  static std::string PathOf(const GameObject* object);
};

}  // namespace gv
