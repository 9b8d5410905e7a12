#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/UIEvent.hpp"

namespace gv {

class RectTransform;

// A scroll view: dragging moves the content rect inside the viewport (the scroll view's own rect
// when none is set), along the enabled axes, clamped so the content always covers the viewport
// (content smaller than the viewport stays where its pivot puts it). Released with speed, the
// content glides on and slows down (inertia, on the unscaled clock). Buttons inside it lose
// their click once the finger drags the content.
//
// normalizedPosition is 0..1 per axis: x 0 shows the content's left edge, 1 its right edge;
// y 0 its bottom, 1 its top.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the glide speed left after one second
  // Called with normalizedPosition whenever the content moves.
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }  // reference units per second
  void StopMovement() { velocity_ = Vector2::zero; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const;
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  // Clamped to 0..1; stops a glide along that axis.
  void SetNormalizedPosition(Vector2 position);
  void SetHorizontalNormalizedPosition(float position);
  void SetVerticalNormalizedPosition(float position);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnEndDrag(const PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  // Both in the space of the content's parent, where the content's anchored position moves it.
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float position);
  // How far the content must move to cover the viewport again, for the anchored position `to`.
  Vector2 ClampOffset(Vector2 to) const;
  // Moves the content (clamped) and tells the listeners; returns the offset the clamp applied.
  Vector2 MoveContent(Vector2 anchored);
  bool PointerInContentSpace(Vector2 screenPoint, Vector2& local) const;

  Vector2 velocity_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  bool dragging_ = false;
};

}  // namespace gv
