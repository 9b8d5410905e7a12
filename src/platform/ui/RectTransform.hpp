#pragma once

#include "platform/core/Component.hpp"
#include "platform/math/Matrix4x4.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/ui/Rect.hpp"

namespace gv {

class Canvas;
class GameObject;

// The rectangle of a UI object, placed in its parent's rectangle by anchors, a pivot, an anchored
// position and a size delta, all in reference units of the canvas (1920 x 1080 landscape).
//
// It lives beside the object's Transform, which keeps holding the rotation (about the screen
// axis, z) and the scale, and whose local position is kept in step: x, y are the pivot's place in
// the parent's space, relative to the parent's pivot. So `transform()->position()` of a UI
// object is its pivot in screen pixels, and code that moves a UI object through its Transform
// (a crosshair, a marker placed at a screen point) moves its rectangle too: such a write is taken
// into the anchored position the next time the rectangle is read.
//
// Geometry: size = parent size * (anchorMax - anchorMin) + sizeDelta; the pivot sits at
// anchoredPosition from the anchor point lerp(anchorMin, anchorMax, pivot) of the parent's rect.
class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  // The object's rect transform, added when it has none.
  static RectTransform* Require(GameObject* object);

  // [SECTION] Layout values (0..1 of the parent's rect for anchors and of its own for the pivot)
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 size);
  void SetAnchoredPosition(Vector2 position);
  // The lower-left and upper-right corners' offsets from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);
  // Makes the rect `size` long along the axis, whatever the anchors' spread.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // [SECTION] Rotation and scale, held by the Transform
  float rotationZ() const;  // degrees, counter-clockwise on screen
  void SetRotationZ(float degrees);
  Vector2 localScale() const;
  void SetLocalScale(Vector2 scale);

  // [SECTION] Computed
  // The rect in its own space: relative to the pivot, before rotation and scale.
  Rect rect() const;
  // Screen pixels, (0, 0) bottom left, y up; the bounding box of the corners when rotated.
  Rect ScreenRect() const;
  Matrix4x4 localToScreenMatrix() const;
  Vector2 LocalToScreen(Vector2 local) const;
  // False when the rect shows no area (a zero scale, turned edge-on); `local` is then unchanged.
  bool ScreenToLocal(Vector2 screenPoint, Vector2& local) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // The root canvas this rect is drawn on, or null when it is on none.
  Canvas* canvas() const;

  // [SECTION] Layout from a known parent rect (the canvas walk passes it down)
  static Rect ParentRectOf(const Transform* parent);
  static Matrix4x4 LocalToScreenOf(const Transform* space);
  static bool ScreenToLocalIn(const Transform* space, Vector2 screenPoint, Vector2& local);
  // A screen point back through a local-to-screen matrix; false when it shows no area.
  static bool ScreenToLocalThrough(const Matrix4x4& localToScreen, Vector2 screenPoint, Vector2& local);
  Rect RectIn(const Rect& parentRect) const;
  // Takes in a position written to the Transform from outside, writes the Transform's local
  // position from the layout, and gives the local-to-parent matrix.
  Matrix4x4 SyncIn(const Rect& parentRect) const;
  // The same for every rect transform below this one, parents first.
  void SyncChildren() const;

 private:
  Vector2 AnchorReference(const Rect& parentRect) const;
  Rect parentRect() const;
  // Runs a change of the layout values with the children kept in step around it.
  template <class Fn>
  void ChangeLayout(Fn change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchoredPosition_;
  // The local x, y last written to the Transform; anything else there was written from outside.
  mutable Vector2 written_;
};

}  // namespace gv
