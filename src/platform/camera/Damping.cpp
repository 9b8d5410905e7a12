#include "platform/camera/Damping.hpp"

#include <cmath>

namespace gv {

namespace {
// ln(100): after one damping time only 1% of the gap is left.
constexpr float kLogResidual = 4.605170186f;
}  // namespace

float Damping::Step(float gap, float dampingSeconds, float deltaSeconds) {
  if (dampingSeconds <= 0 || deltaSeconds <= 0) return dampingSeconds <= 0 ? gap : 0.0f;
  return gap * (1.0f - std::exp(-kLogResidual * deltaSeconds / dampingSeconds));
}

Vector3 Damping::Step(const Vector3& gap, const Vector3& dampingSeconds, float deltaSeconds) {
  return {Step(gap.x, dampingSeconds.x, deltaSeconds), Step(gap.y, dampingSeconds.y, deltaSeconds),
          Step(gap.z, dampingSeconds.z, deltaSeconds)};
}

}  // namespace gv
