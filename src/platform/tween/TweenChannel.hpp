#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "platform/tween/TweenValue.hpp"

namespace gv {

// What a tween changes: it reads its start value once and writes the value at each step. A
// channel is made once, when its tween is created; a step is one virtual call and one setter call.
class TweenChannel {
 public:
  virtual ~TweenChannel() = default;
  // Runs once, at the tween's first step (after its delay): reads the start value unless it was
  // given, and makes a relative end absolute.
  virtual void Startup(bool relative) = 0;
  // Writes the value at eased progress `eased`; `incrementalLoops` loops of change are added.
  virtual void Apply(float eased, int64_t incrementalLoops) = 0;
};

// A channel for one value type with its getter and setter kept as the caller's own callables, so
// the per-step call is direct. Getter is std::nullptr_t when the start value is given.
template <class T, class Getter, class Setter>
class ValueChannel final : public TweenChannel {
  static_assert(TweenValue<T>::kSupported, "tweens take float, int, Vector2, Vector3, Quaternion or Color");

 public:
  ValueChannel(Getter getter, Setter setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  ValueChannel(T start, T end, Setter setter) : setter_(std::move(setter)), start_(start), end_(end) {}

  void Startup(bool relative) override {
    if constexpr (!std::is_same_v<Getter, std::nullptr_t>) start_ = getter_();
    if (relative) end_ = TweenValue<T>::Relative(start_, end_);
  }

  void Apply(float eased, int64_t incrementalLoops) override {
    T value = TweenValue<T>::Lerp(start_, end_, eased);
    if (incrementalLoops != 0) value = TweenValue<T>::Shift(value, start_, end_, incrementalLoops);
    setter_(value);
  }

 private:
  [[no_unique_address]] Getter getter_{};
  Setter setter_;
  T start_{};
  T end_;
};

}  // namespace gv
