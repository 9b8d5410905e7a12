#include "platform/camera/ThirdPersonFollow.hpp"

#include "platform/camera/Damping.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Mathf.hpp"

namespace gv {

Vector3 ThirdPersonFollow::LocalOffset() const {
  const float side = Mathf::Lerp(-1.0f, 1.0f, cameraSide);
  return {shoulderOffset.x * side, shoulderOffset.y + verticalArmLength, shoulderOffset.z - cameraDistance};
}

Vector3 ThirdPersonFollow::Place(const Transform& follow, float deltaSeconds, bool snap) {
  const Quaternion rotation = follow.rotation();
  const Vector3 target = follow.position();
  if (snap) {
    dampedTarget_ = target;
  } else {
    // Damped in the target's own axes, so a lag sideways and a lag forward can differ.
    const Vector3 gapLocal = Quaternion::Inverse(rotation) * (target - dampedTarget_);
    dampedTarget_ += rotation * Damping::Step(gapLocal, damping, deltaSeconds);
  }
  return dampedTarget_ + rotation * LocalOffset();
}

}  // namespace gv
