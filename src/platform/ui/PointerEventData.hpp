#pragma once

#include "platform/core/Handle.hpp"
#include "platform/math/Vector2.hpp"

namespace gv {

class Canvas;
class GameObject;
class Graphic;

// One graphic under a screen point. Results come topmost first: the higher canvas sorting
// order, then the later drawn (later in hierarchy order).
struct RaycastResult {
  Handle<GameObject> gameObject;
  Handle<Graphic> graphic;
  Handle<Canvas> canvas;  // the root canvas it is drawn on
  int sortingOrder = 0;
  int depth = 0;  // drawing order within its canvas: higher is drawn later
  Vector2 screenPosition;
  bool isValid() const { return static_cast<bool>(gameObject); }
};

// What a handler learns about the finger behind an event. Positions are screen pixels.
struct PointerEventData {
  int pointerId = 0;  // the finger
  Vector2 position;
  Vector2 delta;  // pixels since the previous frame
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;  // what is under the finger now
  RaycastResult pointerPressRaycast;    // what was under it when it landed
  Handle<GameObject> pointerPress;      // the object that took the press
  Handle<GameObject> pointerClick;      // the object a click on release would go to
  Handle<GameObject> pointerDrag;       // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  // A drag begins only once the finger has moved EventSystem::kDragThreshold from where it
  // landed; a slider clears this so it follows the finger at once.
  bool useDragThreshold = true;
};

}  // namespace gv
