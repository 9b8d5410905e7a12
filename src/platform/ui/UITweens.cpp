/*
 * Builds tweens for UI components. Most functions hand a getter, a setter and an end value to On,
 * which starts the tween and ties it to the component; the RectTransform scale goes to the
 * Transform tween instead. Values are read and written through the component on the way, so no
 * state is kept here.
 */
#include "platform/ui/UITweens.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Slider.hpp"

namespace gv {
namespace {

// The lambdas hold raw component pointers, so setting the target is what ties the tween's life to
// the component. For a null target it returns before Tween::To, and the lambdas are never called.
template <class Getter, class Setter>
Tween On(const Object* target, Getter getter, Setter setter, const TweenValueOf<Getter>& end,
         float duration) {
  if (!target) return {};
  return Tween::To(std::move(getter), std::move(setter), end, duration).SetTarget(target);
}

}  // namespace

Tween DOFade(CanvasGroup* g, float endAlpha, float duration) {
  return On(
      g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, endAlpha, duration);
}

Tween DOFade(Graphic* g, float endAlpha, float duration) {
  return On(
      g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration);
}

// Writes all four channels, alpha included, so it competes with a DOFade running on the same
// graphic.
Tween DOColor(Graphic* g, const Color& end, float duration) {
  return On(
      g, [g] { return g->color; }, [g](const Color& c) { g->color = c; }, end, duration);
}

Tween DOFillAmount(Image* image, float end, float duration) {
  return On(
      image, [image] { return image->fillAmount(); }, [image](float f) { image->SetFillAmount(f); }, end,
      duration);
}

Tween DOAnchorPos(RectTransform* r, Vector2 end, float duration) {
  return On(
      r, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, end, duration);
}

Tween DOAnchorPosX(RectTransform* r, float end, float duration) {
  return On(
      r, [r] { return r->anchoredPosition().x; },
      [r](float x) {
        // Reads y afresh on each step, so an X and a Y tween can run together: if the other has
        // moved y to 40, this writes {x, 40} and not the y from the start.
        r->SetAnchoredPosition({x, r->anchoredPosition().y});
      },
      end, duration);
}

Tween DOAnchorPosY(RectTransform* r, float end, float duration) {
  return On(
      r, [r] { return r->anchoredPosition().y; },
      [r](float y) {
        r->SetAnchoredPosition({r->anchoredPosition().x, y});
      },
      end, duration);
}

Tween DOSizeDelta(RectTransform* r, Vector2 end, float duration) {
  return On(
      r, [r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, end, duration);
}

Tween DOScale(RectTransform* r, const Vector3& end, float duration) {
  // The null check is needed here because this path bypasses On and dereferences the rect at once.
  return r ? DOScale(r->gameObject()->transform(), end, duration) : Tween{};
}

Tween DOScale(RectTransform* r, float end, float duration) {
  return DOScale(r, Vector3{end, end, end}, duration);
}

Tween DOValue(Slider* s, float end, float duration) {
  return On(
      s, [s] { return s->value(); }, [s](float v) { s->SetValue(v); }, end, duration);
}

Tween DONormalizedPos(ScrollRect* s, Vector2 end, float duration) {
  return On(
      s, [s] { return s->normalizedPosition(); }, [s](Vector2 p) { s->SetNormalizedPosition(p); }, end,
      duration);
}

// The single-axis forms use the scroll view's own accessors for that axis, so they need not read
// the other one back as DOAnchorPosX does.
Tween DOHorizontalNormalizedPos(ScrollRect* s, float end, float duration) {
  return On(
      s, [s] { return s->horizontalNormalizedPosition(); },
      [s](float p) { s->SetHorizontalNormalizedPosition(p); }, end, duration);
}

Tween DOVerticalNormalizedPos(ScrollRect* s, float end, float duration) {
  return On(
      s, [s] { return s->verticalNormalizedPosition(); },
      [s](float p) { s->SetVerticalNormalizedPosition(p); }, end, duration);
}

}  // namespace gv
