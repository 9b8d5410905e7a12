#pragma once

#include "platform/core/Handle.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UIEvent.hpp"

namespace gv {

class RectTransform;

// A value between minValue and maxValue, set by the finger: pressing on the track jumps to the
// pointer, pressing on the handle keeps the handle where it was grabbed, and dragging follows the
// finger along the track (the handle's parent rect, else the fill's parent, else the slider's
// own rect). The fill rect's anchors (or a Filled image's fill amount) and the handle's anchors
// show the value.
class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  // Called with the new value whenever it changes, by the finger or by SetValue.
  UIEvent<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  float value() const { return value_; }
  // 0..1 between the ends; 0 when they coincide.
  float normalizedValue() const;
  // Changing the range or the rounding clamps the value again, with a call of onValueChanged if
  // that moves it.
  void SetMinValue(float value);
  void SetMaxValue(float value);
  void SetWholeNumbers(bool whole);
  // Clamped to the range, rounded when wholeNumbers; a value that does not change calls nothing.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  void SetNormalizedValue(float normalized);
  // Moves the fill and handle to the value (after they are assigned).
  void UpdateVisuals();

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnDrag(const PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  void Set(float value, bool notify);
  float ClampValue(float value) const;
  void UpdateDrag(Vector2 screenPoint);
  RectTransform* clickRect() const;
  int axis() const;
  bool reversed() const;

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Vector2 grabOffset_;  // where on the handle the finger took it, handle units from its pivot
};

}  // namespace gv
