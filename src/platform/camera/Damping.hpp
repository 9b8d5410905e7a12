#pragma once

#include "platform/math/Vector3.hpp"

namespace gv {

// Frame-rate independent damping of a gap. A damping time is the time in which 99% of a
// constant gap is covered; it decays exponentially, so it never overshoots and the same
// seconds of game time cover the same share at 30 or at 60 frames per second.
struct Damping {
  // The part of `gap` to cover in this frame; a damping time of 0 (or less) covers all of it.
  static float Step(float gap, float dampingSeconds, float deltaSeconds);
  // The same per axis.
  static Vector3 Step(const Vector3& gap, const Vector3& dampingSeconds, float deltaSeconds);
};

}  // namespace gv
