#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Touch.hpp"
#include "platform/ui/PointerEventData.hpp"

namespace gv {

class Canvas;
class GameObject;
class Graphic;
struct UINode;

// Turns the frame's touches into UI events, at the start of the frame (after the touches are
// made, before Start and Update): pointer down, up and click, begin-drag, drag and end-drag, on
// the topmost raycast target under each finger. Every finger is a pointer of its own, so one can
// hold the fire button while another drags the crosshair.
//
// The target under a point is the last drawn graphic with raycastTarget set: the canvas of the
// highest sorting order first, then the latest in hierarchy order. Objects inactive in the
// hierarchy, disabled graphics and graphics under a canvas group with blocksRaycasts false are
// passed over. An event goes to the nearest object, from the target up through its ancestors,
// with an active handler for it. A click needs the press and the release on the same object and
// no drag taken over by another object in between; a drag begins once the finger has moved
// kDragThreshold from where it landed (at once for a handler that clears useDragThreshold).
//
// It also keeps the canvases' layouts in step every frame, so UI Transforms read right in Update.
class EventSystem final : public WorldModule {
 public:
  static constexpr float kDragThreshold = 10;  // pixels

  // Brings the touch input in first, so the touches are made before the events are sent.
  EventSystem();
  // The event system of the current world, made on first use.
  static EventSystem& current();

  void OnFrameStart() override;

  // Every raycast target under the screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // Whether the finger (when down) is over a raycast target of the UI.
  bool IsPointerOverGameObject(int fingerId) const;

  // The root canvases that are active and enabled, in drawing order (bottom first).
  std::vector<Canvas*> CanvasesInDrawOrder() const;
  // Called by the canvases as they are enabled and disabled.
  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);
  // Called by the graphics as they are enabled and disabled: the raycast looks them up by object.
  void Register(Graphic* graphic);
  void Unregister(Graphic* graphic);

 private:
  void Press(const Touch& touch);
  // `top` is what lies under the finger now.
  void Move(const Touch& touch, const RaycastResult& top);
  // Adds the hit of `screenPoint` on `node` of `canvas`, if any, to `hits` (bottom first).
  void CollectHit(Canvas* canvas, const UINode& node, Vector2 screenPoint, std::vector<RaycastResult>& hits) const;
  void Release(const Touch& touch, bool canceled);
  PointerEventData* Find(int fingerId);
  RaycastResult Top(Vector2 screenPoint) const;

  std::vector<PointerEventData> pointers_;
  std::vector<Handle<Canvas>> canvases_;
  // Enabled graphics by object; a graphic leaves before its object can be freed.
  std::unordered_map<const GameObject*, std::vector<Graphic*>> graphics_;
};

}  // namespace gv
