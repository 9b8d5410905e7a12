#pragma once

#include <cstdint>

namespace gv {

// The easing curves of a tween: how the eased progress (0..1, Back and Elastic overshoot in between)
// follows the linear progress of time (0..1).
enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

struct Easing {
  // The ease of a tween that sets none: the value moves fast first and settles into its end.
  // Sequences use Linear for their own timeline instead, so their children keep their timing.
  static constexpr Ease kDefault = Ease::OutQuad;

  // Eased progress at linear progress t. Exactly 0 at t <= 0 and exactly 1 at t >= 1 for every
  // curve, so a finished tween lands on its end value.
  static float Evaluate(Ease ease, float t);
};

}  // namespace gv
