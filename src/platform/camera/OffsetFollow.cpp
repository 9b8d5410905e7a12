/*
 * Places a camera at an offset from its target, in a frame chosen by the binding mode, and closes
 * the remaining gap with damping from the position kept between calls.
 */
#include "platform/camera/OffsetFollow.hpp"

#include "platform/camera/Damping.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

Quaternion OffsetFollow::BindingRotation(const Transform& follow) const {
  switch (bindingMode) {
    case BindingMode::WorldSpace:
      return Quaternion::identity;
    case BindingMode::LocalSpace:
      // Only the yaw is kept, so a target's pitch or roll does not swing the offset.
      return Quaternion::Euler(0, follow.eulerAngles().y, 0);
    case BindingMode::LockToTarget:
      break;
  }
  return follow.rotation();
}

Vector3 OffsetFollow::Place(const Transform& follow, float deltaSeconds, bool snap) {
  const Quaternion frame = BindingRotation(follow);
  const Vector3 goal = follow.position() + frame * followOffset;
  if (snap) {
    position_ = goal;
  } else {
    // Measuring the gap in the binding frame makes each damping time act along that frame's axis.
    const Vector3 gapLocal = Quaternion::Inverse(frame) * (goal - position_);
    position_ += frame * Damping::Step(gapLocal, positionDamping, deltaSeconds);
  }
  return position_;
}

}  // namespace gv
