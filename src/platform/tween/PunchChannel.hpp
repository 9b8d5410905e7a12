#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/math/Math.hpp"
#include "platform/tween/TweenChannel.hpp"

namespace gv {

// A punch: the value jumps out by `punch` and swings back to its start, each swing weaker than the
// one before, ending exactly on the start value.
//   vibrato     number of swings (each one out or back); at least 1
//   elasticity  0..1: how far the backward swings go past the start (0: never, 1: as far as out)
template <class Getter, class Setter>
class PunchChannel final : public TweenChannel {
 public:
  PunchChannel(Getter getter, Setter setter, Vector3 punch, int vibrato, float elasticity)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        punch_(punch),
        swings_(std::max(1, vibrato)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
  PunchChannel(Vector3 start, Setter setter, Vector3 punch, int vibrato, float elasticity)
      : setter_(std::move(setter)),
        start_(start),
        punch_(punch),
        swings_(std::max(1, vibrato)),
        elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

  void Startup(bool) override {
    if constexpr (!std::is_same_v<Getter, std::nullptr_t>) start_ = getter_();
  }

  void Apply(float eased, int64_t) override { setter_(start_ + punch_ * Swing(eased)); }

  // The offset as a fraction of the punch at progress t: half sine waves, swing k of n with the
  // strength (n - k) / n, alternating out (+) and back (- elasticity).
  float Swing(float t) const {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    const float scaled = t * static_cast<float>(swings_);
    const int k = std::min(static_cast<int>(scaled), swings_ - 1);
    const float strength = static_cast<float>(swings_ - k) / static_cast<float>(swings_);
    const float sign = (k % 2 == 0) ? 1.0f : -elasticity_;
    return sign * strength * std::sin((scaled - static_cast<float>(k)) * 3.14159265358979f);
  }

 private:
  [[no_unique_address]] Getter getter_{};
  Setter setter_;
  Vector3 start_{};
  Vector3 punch_;
  int swings_;
  float elasticity_;
};

}  // namespace gv
