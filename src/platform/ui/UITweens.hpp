#pragma once

#include "platform/math/Color.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/math/Vector3.hpp"
#include "platform/tween/Tween.hpp"

namespace gv {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollRect;
class Slider;

// Tweens of UI objects, in the familiar style (`DOFade(group, 0, 0.3f)`). Each sets the UI
// component as its target, so it dies with its object; a null component gives a dead handle.
// Durations in seconds; alphas and fill amounts 0..1; positions and sizes in reference units.

Tween DOFade(CanvasGroup* group, float endAlpha, float duration);
// The alpha of the graphic's colour (an image or a text).
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOColor(Graphic* graphic, const Color& end, float duration);
// Clamped to 0..1 on every step, as the image keeps it.
Tween DOFillAmount(Image* image, float end, float duration);

Tween DOAnchorPos(RectTransform* rect, Vector2 end, float duration);
Tween DOAnchorPosX(RectTransform* rect, float end, float duration);
Tween DOAnchorPosY(RectTransform* rect, float end, float duration);
Tween DOSizeDelta(RectTransform* rect, Vector2 end, float duration);
// The local scale of the object's Transform, which the rect is drawn with.
Tween DOScale(RectTransform* rect, const Vector3& end, float duration);
Tween DOScale(RectTransform* rect, float end, float duration);

// Through SetValue: each step that changes the value calls onValueChanged.
Tween DOValue(Slider* slider, float end, float duration);
Tween DONormalizedPos(ScrollRect* scroll, Vector2 end, float duration);
Tween DOHorizontalNormalizedPos(ScrollRect* scroll, float end, float duration);
Tween DOVerticalNormalizedPos(ScrollRect* scroll, float end, float duration);

}  // namespace gv
