/*
 * Mixes two camera states into a fresh result, leaving both inputs untouched; weight 0 gives the
 * first, 1 the second.
 */
#include "platform/camera/CameraState.hpp"

#include "platform/math/Mathf.hpp"

namespace gv {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float weight) {
  CameraState r;
  r.position = Vector3::Lerp(a.position, b.position, weight);
  r.rotation = Quaternion::Slerp(a.rotation, b.rotation, weight);
  r.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, weight);
  return r;
}

}  // namespace gv
