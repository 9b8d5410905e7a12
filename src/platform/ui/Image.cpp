/*
 * Fits the rect to the sprite, or the sprite to the rect.
 */
#include "platform/ui/Image.hpp"

#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Sprites.hpp"

namespace gv {

// NaN fails the comparison and so becomes 0.
void Image::SetFillAmount(float amount) { fillAmount_ = amount >= 0 ? Mathf::Min(amount, 1.0f) : 0.0f; }

void Image::SetNativeSize() {
  if (sprite.empty()) return;
  RectTransform* rt = rectTransform();
  // With the anchors together, the size delta alone is the size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Sprites::NativeSize(sprite));
}

Rect Image::DrawRect() const {
  const RectTransform* rt = rectTransform();
  Rect r = rt->rect();
  if (!preserveAspect || sprite.empty() || r.width <= 0 || r.height <= 0) return r;
  const Vector2 native = Sprites::NativeSize(sprite);
  const float spriteRatio = native.x / native.y, rectRatio = r.width / r.height;
  const Vector2 pivot = rt->pivot();
  if (spriteRatio > rectRatio) {
    const float oldHeight = r.height;
    r.height = r.width / spriteRatio;
    r.y += (oldHeight - r.height) * pivot.y;
  } else {
    // A square sprite in a 200 by 100 rect with pivot 0.5 gets width 100, and x goes from -100 to
    // -50.
    const float oldWidth = r.width;
    r.width = r.height * spriteRatio;
    r.x += (oldWidth - r.width) * pivot.x;
  }
  return r;
}

}  // namespace gv
