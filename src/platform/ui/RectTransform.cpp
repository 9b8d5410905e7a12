/*
 * Computes where a UI rectangle lies from its anchors, pivot, size delta and anchored position,
 * and keeps the object's Transform in step. Rects and screen matrices are found by climbing the
 * parents until a root canvas supplies its own. SyncIn joins the two sides: it takes in a position
 * written straight to the Transform, then writes back the one the layout gives. Const getters such
 * as anchoredPosition sync too, so reading can move a Transform.
 */
#include "platform/ui/RectTransform.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ExactComponent.hpp"

namespace gv {
namespace {

// Null for a nested canvas, whose rect transform is therefore laid out like any other.
Canvas* RootCanvasOn(const GameObject* object) {
  Canvas* c = ExactComponent<Canvas>(object);
  return c && c->isRootCanvas() ? c : nullptr;
}

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

RectTransform* RectTransform::Require(GameObject* object) {
  if (RectTransform* rt = ExactComponent<RectTransform>(object)) return rt;
  return object->AddComponent<RectTransform>();
}

// [SECTION] Layout values

Vector2 RectTransform::anchoredPosition() const {
  SyncIn(parentRect());
  return anchoredPosition_;
}

template <class Fn>
void RectTransform::ChangeLayout(Fn change) {
  // Children first take in what was written to their Transforms under the old layout.
  SyncChildren();
  // A position written to this Transform must be read against the old anchors; after the change it
  // would give a wrong anchored position.
  SyncIn(parentRect());
  change();
  SyncIn(parentRect());
  SyncChildren();
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  ChangeLayout([&] { anchorMin_ = anchor; });
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
  ChangeLayout([&] { anchorMax_ = anchor; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  ChangeLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 pivot) {
  ChangeLayout([&] { pivot_ = pivot; });
}
void RectTransform::SetSizeDelta(Vector2 size) {
  ChangeLayout([&] { sizeDelta_ = size; });
}

// The first sync uses up a pending Transform write, which the second would otherwise take in over
// the new value. Children need no sync, since the rect does not depend on this position.
void RectTransform::SetAnchoredPosition(Vector2 position) {
  SyncIn(parentRect());
  anchoredPosition_ = position;
  SyncIn(parentRect());
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one. With pivot 0.5, size delta 100 and
// position 0, changing the offset from -50 to -30 gives size delta 80 and position 10, so
// offsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - offsetMin();
  const Vector2 position = anchoredPosition() + Vector2::Scale(change, Vector2::one - pivot_);
  ChangeLayout([&] {
    sizeDelta_ -= change;
    anchoredPosition_ = position;
  });
}

// Here the lower-left corner stays, so the position moves by the pivot's share of the change.
void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - offsetMax();
  const Vector2 position = anchoredPosition() + Vector2::Scale(change, pivot_);
  ChangeLayout([&] {
    sizeDelta_ += change;
    anchoredPosition_ = position;
  });
}

// The size delta makes up what the anchors do not span: for size 300 in a parent 400 wide, with
// anchors 0.25 and 0.75, it is 100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = parentRect();
  Vector2 delta = sizeDelta_;
  if (axis == Axis::Horizontal)
    delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(delta);
}

// [SECTION] Rotation and scale

float RectTransform::rotationZ() const {
  const float z = gameObject()->transform()->localEulerAngles().z;
  // 350 reads as -10, while 180 stays 180.
  return z > 180 ? z - 360 : z;
}

void RectTransform::SetRotationZ(float degrees) {
  Transform* t = gameObject()->transform();
  const Vector3 e = t->localEulerAngles();
  t->SetLocalEulerAngles({e.x, e.y, degrees});
}

Vector2 RectTransform::localScale() const {
  const Vector3 s = gameObject()->transform()->localScale();
  return {s.x, s.y};
}

void RectTransform::SetLocalScale(Vector2 scale) {
  Transform* t = gameObject()->transform();
  t->SetLocalScale({scale.x, scale.y, t->localScale().z});
}

// [SECTION] Computed

Rect RectTransform::ParentRectOf(const Transform* parent) {
  if (!parent) return {};
  if (Canvas* c = RootCanvasOn(parent->gameObject())) return c->rect();
  if (RectTransform* rt = ExactComponent<RectTransform>(parent->gameObject())) return rt->rect();
  return {};  // a plain Transform: a rect of no size at its origin
}

Rect RectTransform::parentRect() const { return ParentRectOf(gameObject()->transform()->parent()); }

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 size = Vector2::Scale(parent.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  if (Canvas* c = RootCanvasOn(gameObject())) return c->rect();
  return RectIn(parentRect());
}

// The point that anchored positions count from: with a parent from -200 to 200, anchors 0 and 1
// and pivot 0.25, x is -100.
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  return parent.min() + Vector2::Scale(parent.size(), Lerp2(anchorMin_, anchorMax_, pivot_));
}

Matrix4x4 RectTransform::SyncIn(const Rect& parent) const {
  Transform* t = gameObject()->transform();
  // A root canvas places itself on the screen; its layout values are not used.
  if (RootCanvasOn(gameObject()))
    return Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
  const Vector2 reference = AnchorReference(parent);
  const Vector3 local = t->localPosition();
  // A difference from the last written place means the Transform was moved directly, and that move
  // wins: with reference 50 and 60 written, a Transform at 80 gives anchored position 30. If only
  // the reference changed, the anchored position is kept and the Transform follows.
  if (local.x != written_.x || local.y != written_.y)
    anchoredPosition_ = Vector2{local.x, local.y} - reference;
  const Vector2 placed = reference + anchoredPosition_;
  const Vector3 position{placed.x, placed.y, local.z};
  t->SetLocalPosition(position);
  written_ = placed;
  return Matrix4x4::TRS(position, t->localRotation(), t->localScale());
}

void RectTransform::SyncChildren() const {
  const Rect own = rect();
  for (Transform* child : gameObject()->transform()->children()) {
    // The descent stops at a plain Transform, because it offers its children an empty rect
    // whatever the size here.
    if (RectTransform* rt = ExactComponent<RectTransform>(child->gameObject())) {
      rt->SyncIn(own);
      rt->SyncChildren();
    }
  }
}

Matrix4x4 RectTransform::LocalToScreenOf(const Transform* space) {
  if (!space) return Matrix4x4::identity;
  const GameObject* o = space->gameObject();
  if (Canvas* c = RootCanvasOn(o)) return c->localToScreenMatrix();
  if (RectTransform* rt = ExactComponent<RectTransform>(o)) return rt->localToScreenMatrix();
  const Matrix4x4 local = Matrix4x4::TRS(space->localPosition(), space->localRotation(), space->localScale());
  return LocalToScreenOf(space->parent()) * local;
}

Matrix4x4 RectTransform::localToScreenMatrix() const {
  if (Canvas* c = RootCanvasOn(gameObject())) return c->localToScreenMatrix();
  const Transform* parent = gameObject()->transform()->parent();
  return LocalToScreenOf(parent) * SyncIn(ParentRectOf(parent));
}

Rect RectTransform::ScreenRect() const {
  const Matrix4x4 m = localToScreenMatrix();
  const Rect r = rect();
  // All four corners are needed because of rotation: a 100 by 100 square turned by 45 degrees has
  // bounds about 141 wide.
  const Vector2 corners[] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
  Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (Vector2 c : corners) {
    const Vector3 p = m.MultiplyPoint3x4({c.x, c.y, 0});
    lo = Vector2::Min(lo, {p.x, p.y});
    hi = Vector2::Max(hi, {p.x, p.y});
  }
  return Rect::MinMax(lo, hi);
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
  const Vector3 p = localToScreenMatrix().MultiplyPoint3x4({local.x, local.y, 0});
  return {p.x, p.y};
}

bool RectTransform::ScreenToLocalIn(const Transform* space, Vector2 screenPoint, Vector2& local) {
  return ScreenToLocalThrough(LocalToScreenOf(space), screenPoint, local);
}

bool RectTransform::ScreenToLocalThrough(const Matrix4x4& m, Vector2 screenPoint, Vector2& local) {
  // The screen sees the UI straight on: the plane's x, y map to the screen's by a 2D affine map.
  const float a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1);
  const float det = a * d - b * c;
  // Written as a negation so that a NaN determinant fails too, as a zero scale does; local is then
  // left unset.
  if (!(std::fabs(det) > 1e-9f)) return false;
  const float px = screenPoint.x - m(0, 3), py = screenPoint.y - m(1, 3);
  local = {(d * px - b * py) / det, (a * py - c * px) / det};
  return true;
}

bool RectTransform::ScreenToLocal(Vector2 screenPoint, Vector2& local) const {
  return ScreenToLocalIn(gameObject()->transform(), screenPoint, local);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
  Vector2 local;
  return ScreenToLocal(screenPoint, local) && rect().Contains(local);
}

// The climb goes on past the first canvas found, so the outermost one is returned.
Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  for (const Transform* t = gameObject()->transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace gv
