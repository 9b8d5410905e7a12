/*
 * Keeps one clamped value and converts it both ways between the range, a 0..1 share and a place on
 * the track. A press or drag goes through UpdateDrag to SetNormalizedValue and Set, which stores
 * the value, redraws the fill and handle, and only then tells the listeners. Direction enters only
 * through axis and reversed, which flip the share on the way in and on the way out.
 */
#include "platform/ui/Slider.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "platform/ui/RectTransform.hpp"

namespace gv {
namespace {

float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Null when there is no rect, no parent or no RectTransform on the parent, which lets clickRect
// try its next choice.
RectTransform* ParentRect(const RectTransform* rt) {
  const Transform* parent = rt ? rt->gameObject()->transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

int Slider::axis() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::ClampValue(float v) const {
  // The ends are sorted here, so a range whose minValue_ lies above its maxValue_ still clamps.
  float clamped = Mathf::Clamp(v, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
  if (wholeNumbers_) clamped = Mathf::Round(clamped);
  return clamped;
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;  // no value to take
  const float clamped = ClampValue(v);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue_, maxValue_)) return 0;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue_, maxValue_, normalized)); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  // Set returns early when the value stays, yet its share may change: 5 in 0..10 is 0.5, but 0.25
  // once the maximum is 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 min = Vector2::zero, max = Vector2::one;
    Image* image = fill->gameObject()->GetComponent<Image>();
    // A Filled image spans its whole parent and shows the share by its fill amount; otherwise the
    // anchors cut the rect. Reversed, a share of 0.25 gives anchors 0.75..1.
    if (image && image->type == Image::Type::Filled)
      image->SetFillAmount(n);
    else if (reversed())
      Along(min, a) = 1 - n;
    else
      Along(max, a) = n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 min = Vector2::zero, max = Vector2::one;
    Along(min, a) = Along(max, a) = reversed() ? 1 - n : n;
    handle->SetAnchors(min, max);
  }
}

RectTransform* Slider::clickRect() const {
  if (RectTransform* r = ParentRect(handleRect.get())) return r;
  if (RectTransform* r = ParentRect(fillRect.get())) return r;
  return rectTransform();
}

void Slider::UpdateDrag(Vector2 screenPoint) {
  RectTransform* track = clickRect();
  const Rect r = track->rect();
  const int a = axis();
  if (Get(r.size(), a) <= 0) return;
  Vector2 local;
  if (!track->ScreenToLocal(screenPoint, local)) return;
  // Example: on a track 200 long starting at -100, a pointer at 60 with a grab offset of 10 gives
  // (160 - 10) / 200 = 0.75, or 0.25 when reversed.
  const float along = (Get(local - r.min(), a) - Get(grabOffset_, a)) / Get(r.size(), a);
  const float n = Mathf::Clamp01(along);
  SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  // Cleared first, since an offset left from an earlier grab would shift a press on the track.
  grabOffset_ = Vector2::zero;
  RectTransform* handle = handleRect.get();
  Vector2 onHandle;
  if (handle && handle->ContainsScreenPoint(eventData.position) &&
      handle->ScreenToLocal(eventData.position, onHandle))
    grabOffset_ = onHandle;  // a press on the handle does not make it jump
  else
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
  if (IsInteractable()) UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace gv
