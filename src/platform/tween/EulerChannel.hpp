#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/math/Math.hpp"
#include "platform/tween/TweenChannel.hpp"

namespace gv {

// A rotation tweened through its Euler angles (degrees), for rotations authored in degrees. An
// absolute end takes the shortest way on each axis (a turn to 350 degrees from 10 goes back 20
// degrees); a relative end turns by exactly the angles given, so 360 spins once round.
template <class Getter, class Setter>
class EulerChannel final : public TweenChannel {
 public:
  EulerChannel(Getter getter, Setter setter, Vector3 endDegrees)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(endDegrees) {}
  EulerChannel(Vector3 startDegrees, Vector3 endDegrees, Setter setter)
      : setter_(std::move(setter)), start_(startDegrees), end_(endDegrees) {}

  void Startup(bool relative) override {
    if constexpr (!std::is_same_v<Getter, std::nullptr_t>) start_ = getter_();
    if (relative) {
      end_ = start_ + end_;
    } else {
      end_ = {start_.x + Mathf::DeltaAngle(start_.x, end_.x), start_.y + Mathf::DeltaAngle(start_.y, end_.y),
              start_.z + Mathf::DeltaAngle(start_.z, end_.z)};
    }
  }

  void Apply(float eased, int64_t incrementalLoops) override {
    Vector3 degrees = TweenValue<Vector3>::Lerp(start_, end_, eased);
    if (incrementalLoops != 0) degrees = TweenValue<Vector3>::Shift(degrees, start_, end_, incrementalLoops);
    setter_(degrees);
  }

 private:
  [[no_unique_address]] Getter getter_{};
  Setter setter_;
  Vector3 start_{};
  Vector3 end_;
};

}  // namespace gv
