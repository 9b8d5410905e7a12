/*
 * Blends two camera poses into a new one, part by part, with the same weight for position,
 * rotation and field of view.
 */
#include "platform/camera/CameraPose.hpp"

#include "platform/math/Mathf.hpp"

namespace gv {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float weight) {
  CameraPose r;
  r.position = Vector3::Lerp(a.position, b.position, weight);
  r.rotation = Quaternion::Slerp(a.rotation, b.rotation, weight);
  r.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, weight);
  return r;
}

}  // namespace gv
