#pragma once

#include <string>

#include "platform/ui/Graphic.hpp"
#include "platform/ui/Rect.hpp"

namespace gv {

// A sprite drawn in its rect, tinted by its colour. A Filled image shows only the part
// fillAmount of it (a health bar, a reload ring); the rest of the rect still catches touches.
class Image final : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;  // a name of the Sprites registry; empty draws a plain rect
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90:
  // 0 bottom left, 1 top left, 2 top right, 3 bottom right. Radial180 and Radial360: 0 bottom,
  // 1 left (Radial360: right), 2 top, 3 right (Radial360: left).
  int fillOrigin = 0;
  bool fillClockwise = true;
  // Draws the sprite at its own aspect ratio inside the rect (the rect itself keeps its size).
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; NaN counts as 0.
  void SetFillAmount(float amount);

  // Sizes the rect to the sprite's native size, its anchors drawn together at their minimum.
  // Without a sprite nothing changes.
  void SetNativeSize();

  // The part of the rect (own space, relative to the pivot) the sprite is drawn in: the whole rect,
  // or with preserveAspect the largest part of the sprite's aspect, placed by the pivot.
  Rect DrawRect() const;

 private:
  float fillAmount_ = 1;
};

}  // namespace gv
