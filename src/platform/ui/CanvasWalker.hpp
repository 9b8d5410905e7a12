#pragma once

#include "platform/core/GameObject.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Matrix4x4.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/ExactComponent.hpp"
#include "platform/ui/Rect.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"

namespace gv {

// One object of a canvas as the walk meets it.
struct UINode {
  GameObject* object = nullptr;
  RectTransform* rect = nullptr;  // null for a plain Transform inside the tree
  Rect localRect;                 // own space: relative to the pivot
  Matrix4x4 toScreen;             // own space to screen pixels
  GroupState group;               // the canvas groups over it, itself included
  int depth = 0;                  // drawing order within the canvas: 0 is the canvas itself
  // The screen rect that the masks over it (RectMask2D, itself included) leave visible.
  bool clipped = false;
  Rect clip;

  Rect BoundsOnScreen() const {
    const Rect& r = localRect;
    const Vector2 corners[] = {r.min(), {r.x, r.yMax()}, r.max(), {r.xMax(), r.y}};
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (Vector2 c : corners) {
      const Vector3 p = toScreen.MultiplyPoint3x4({c.x, c.y, 0});
      lo = Vector2::Min(lo, {p.x, p.y});
      hi = Vector2::Max(hi, {p.x, p.y});
    }
    return Rect::MinMax(lo, hi);
  }
  // Whether a screen point is inside what the masks leave visible.
  bool Visible(Vector2 screenPoint) const { return !clipped || clip.Contains(screenPoint); }
};

// Visits the objects of a root canvas that are active in the hierarchy in drawing order:
// parents before children, siblings in order. Rects, screen matrices and canvas-group states
// are carried down the tree, so one walk costs one step per object; on the way every rect
// transform's Transform is brought in step with its layout. A nested canvas whose component is
// disabled is skipped with everything under it: it is neither drawn nor touched. Visitors must not
// change the tree.
class CanvasWalker {
 public:
  template <class Visitor>
  static void Walk(Canvas& root, Visitor&& visit) {
    GameObject* o = root.gameObject();
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    root.ApplyToTransform();
    const Transform* parent = o->transform()->parent();
    UINode node;
    node.object = o;
    node.rect = ExactComponent<RectTransform>(o);
    node.localRect = root.rect();
    node.toScreen = root.localToScreenMatrix();
    node.group = CanvasGroup::Combine(parent ? CanvasGroup::StateOf(parent->gameObject()) : GroupState{}, o);
    int depth = 0;
    visit(static_cast<const UINode&>(node));
    Children(node, depth, visit);
  }

 private:
  // The object's rect transform and canvas in one pass over its components: the walk asks this of
  // every object, so a second pass for the rare nested canvas would cost every object.
  static void FindRectAndCanvas(const GameObject* o, RectTransform*& rect, const Canvas*& canvas, bool& masks) {
    const size_t rectType = TypeSlot::Of<RectTransform>(), canvasType = TypeSlot::Of<Canvas>();
    const size_t maskType = TypeSlot::Of<RectMask2D>();
    for (const auto& c : o->components()) {
      if (c->destroyPending()) continue;
      if (!rect && c->exactType() == rectType) rect = static_cast<RectTransform*>(c.get());
      else if (!canvas && c->exactType() == canvasType) canvas = static_cast<const Canvas*>(c.get());
      else if (c->exactType() == maskType && static_cast<const RectMask2D*>(c.get())->enabled()) masks = true;
    }
  }

  template <class Visitor>
  static void Children(const UINode& parent, int& depth, Visitor& visit) {
    for (Transform* t : parent.object->transform()->children()) {
      GameObject* o = t->gameObject();
      if (!o->activeInHierarchy() || o->destroyPending()) continue;
      UINode node;
      const Canvas* nested = nullptr;
      bool masks = false;
      FindRectAndCanvas(o, node.rect, nested, masks);
      if (nested && !nested->enabled()) continue;
      node.object = o;
      Matrix4x4 local;
      if (node.rect) {
        local = node.rect->SyncIn(parent.localRect);
        node.localRect = node.rect->RectIn(parent.localRect);
      } else {
        local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
      }
      node.toScreen = parent.toScreen * local;
      node.group = CanvasGroup::Combine(parent.group, o);
      node.clipped = parent.clipped;
      node.clip = parent.clip;
      if (masks && node.rect) {
        const Rect own = node.BoundsOnScreen();
        node.clip = node.clipped ? node.clip.Intersect(own) : own;
        node.clipped = true;
      }
      node.depth = ++depth;
      visit(static_cast<const UINode&>(node));
      Children(node, depth, visit);
    }
  }
};

}  // namespace gv
