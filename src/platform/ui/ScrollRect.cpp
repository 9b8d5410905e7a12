/*
 * Measures viewport and content as boxes in the space of the content's parent, and turns drags,
 * glides and normalized positions into anchored positions for the content. OnBeginDrag stores
 * where pointer and content start, OnDrag works from that pair, and LateUpdate measures the speed
 * during the drag and spends it after release. Drags and glides go through MoveContent, which
 * clamps and notifies; the normalized setters derive their target from the hidden length and
 * notify themselves. The bounds and clamp methods dereference content, so their callers check it
 * first.
 */
#include "platform/ui/ScrollRect.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"

namespace gv {
namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

constexpr float kSlowest = 1;  // reference units per second: a glide slower than this stops

}  // namespace

// Uses the space of the content's parent, because the content's own space moves with the drag and
// would shift the pointer readings with it.
bool ScrollRect::PointerInContentSpace(Vector2 screenPoint, Vector2& local) const {
  const RectTransform* c = content.get();
  return c && RectTransform::ScreenToLocalIn(c->gameObject()->transform()->parent(), screenPoint, local);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = viewport ? viewport.get() : RectTransform::Require(gameObject());
  const Transform* space = content->gameObject()->transform()->parent();
  const Rect r = view->rect();
  const Vector2 corners[] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
  Bounds b{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
  for (Vector2 corner : corners) {
    Vector2 local;
    // A space that shows no area gives empty bounds instead of the infinities the box starts from.
    if (!RectTransform::ScreenToLocalIn(space, view->LocalToScreen(corner), local)) return {};
    b.min = Vector2::Min(b.min, local);
    b.max = Vector2::Max(b.max, local);
  }
  return b;
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* c = content.get();
  // SyncIn first takes in a position written through the Transform, so the box is measured where
  // the content really is, with its rotation and scale.
  const Matrix4x4 toParent = c->SyncIn(RectTransform::ParentRectOf(c->gameObject()->transform()->parent()));
  const Rect r = c->rect();
  const Vector2 corners[] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
  Bounds b{{Mathf::Infinity, Mathf::Infinity}, {Mathf::NegativeInfinity, Mathf::NegativeInfinity}};
  for (Vector2 corner : corners) {
    const Vector3 p = toParent.MultiplyPoint3x4({corner.x, corner.y, 0});
    b.min = Vector2::Min(b.min, {p.x, p.y});
    b.max = Vector2::Max(b.max, {p.x, p.y});
  }
  // Content smaller than the viewport counts as the viewport's size, grown around its pivot: it
  // rests where the pivot puts it and cannot be scrolled along that axis.
  const Bounds view = ViewBounds();
  const Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = Get(view.size(), axis) - Get(b.size(), axis);
    if (excess <= 0) continue;
    // The pivot splits the growth: with a view 400 high, content 100 high and pivot y 1, the
    // excess of 300 all goes below, so the content rests at the top.
    Along(b.min, axis) -= excess * Get(pivot, axis);
    Along(b.max, axis) += excess * (1 - Get(pivot, axis));
  }
  return b;
}

Vector2 ScrollRect::ClampOffset(Vector2 to) const {
  const Vector2 shift = to - content->anchoredPosition();
  Bounds c = ContentBounds();
  c.min += shift;
  c.max += shift;
  const Bounds view = ViewBounds();
  Vector2 offset;
  const bool enabled[] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float toMin = Get(view.min, axis) - Get(c.min, axis);
    const float toMax = Get(view.max, axis) - Get(c.max, axis);
    if (toMin < -0.001f)
      Along(offset, axis) = toMin;  // a gap before the content's start
    else if (toMax > 0.001f)
      Along(offset, axis) = toMax;  // a gap after its end
  }
  return offset;
}

// The listeners run after the position is written, so normalizedPosition already describes the new
// place. A content held at an edge does not call them again, as its target equals its current
// position.
Vector2 ScrollRect::MoveContent(Vector2 anchored) {
  const Vector2 offset = ClampOffset(anchored);
  const Vector2 target = anchored + offset;
  if (target != content->anchoredPosition()) {
    content->SetAnchoredPosition(target);
    onValueChanged.Invoke(normalizedPosition());
  }
  return offset;
}

// [SECTION] Normalized position

float ScrollRect::NormalizedOn(int axis) const {
  if (!content) return 0;
  const Bounds view = ViewBounds(), c = ContentBounds();
  const float hidden = Get(c.size(), axis) - Get(view.size(), axis);
  // With nothing hidden there is no length to divide by, so the result is one of the two ends.
  if (hidden <= 0.001f) return Get(view.min, axis) > Get(c.min, axis) ? 1.0f : 0.0f;
  // Example: a view of 0..100 over content of -50..250 hides 200, of which 50 lies before the
  // view, giving 0.25.
  return (Get(view.min, axis) - Get(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float position) {
  if (!content) return;
  const Bounds view = ViewBounds(), c = ContentBounds();
  const float hidden = Mathf::Max(0.0f, Get(c.size(), axis) - Get(view.size(), axis));
  // The inverse of NormalizedOn: 0.25 with 200 hidden puts the content's start 50 before the
  // view's. The difference from its present start is then added to the anchored position, which
  // moves in the same space.
  const float targetMin = Get(view.min, axis) - Mathf::Clamp01(position) * hidden;
  Vector2 anchored = content->anchoredPosition();
  const float move = targetMin - Get(c.min, axis);
  if (move == 0) return;
  Along(anchored, axis) += move;
  Along(velocity_, axis) = 0;
  content->SetAnchoredPosition(anchored);
  onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOn(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOn(1); }

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOn(0, position.x);
  SetNormalizedOn(1, position.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedOn(0, position); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedOn(1, position); }

// [SECTION] Dragging and gliding

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
  // When either check here fails, dragging_ stays false and OnDrag ignores the moves that follow.
  if (!isActiveAndEnabled() || !content) return;
  // From where the finger landed: the content then keeps under the finger, threshold included.
  if (!PointerInContentSpace(eventData.pressPosition, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
  if (!dragging_ || !content) return;
  Vector2 pointer;
  if (!PointerInContentSpace(eventData.position, pointer)) return;
  // Counted from the start of the drag, not from the last move: a finger that ran past the edge
  // must come back by the same distance before the content follows again.
  Vector2 target = contentStart_ + (pointer - pointerStart_);
  const Vector2 current = content->anchoredPosition();
  // A locked axis keeps its current place, not the one at the start of the drag, so a change made
  // from code meanwhile is not undone.
  if (!horizontal) target.x = current.x;
  if (!vertical) target.y = current.y;
  MoveContent(target);
}

// Leaves velocity_ as it is; LateUpdate starts the glide from it.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  // The speed below is a distance divided by dt, so a frame without elapsed time is skipped.
  if (dt <= 0) return;
  if (!dragging_ && velocity_ != Vector2::zero) {
    Vector2 position = content->anchoredPosition();
    const bool enabled[] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
      float& v = Along(velocity_, axis);
      if (!inertia || !enabled[axis]) {
        v = 0;
        continue;
      }
      // The power makes the slowdown independent of the frame rate: at 0.135, two frames of half a
      // second each keep about 0.367 of the speed, together 0.135. The decay alone would never
      // reach zero, hence the cut at kSlowest.
      v *= std::pow(decelerationRate, dt);
      if (Mathf::Abs(v) < kSlowest) v = 0;
      Along(position, axis) += v * dt;
    }
    const Vector2 clamped = MoveContent(position);
    if (clamped.x != 0) velocity_.x = 0;  // the glide ends at the edge
    if (clamped.y != 0) velocity_.y = 0;
  }
  const Vector2 now = content->anchoredPosition();
  if (dragging_ && inertia) {
    const Vector2 dragVelocity = (now - previousPosition_) / dt;
    // Blends toward the speed of this frame, by a fifth at dt 0.02, so one jerky frame does not
    // decide the glide.
    velocity_ = Vector2::Lerp(velocity_, dragVelocity, dt * 10);
  }
  // Stored outside a drag too, so the first frame of a drag measures only its own movement.
  previousPosition_ = now;
}

}  // namespace gv
