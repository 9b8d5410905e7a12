#pragma once

#include "platform/math/Quaternion.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

class Transform;

// The part of a virtual camera that places it relative to its follow target.
class CameraBody {
 public:
  virtual ~CameraBody() = default;
  // The camera's world position this frame. `snap` drops the damping (first live frame, a
  // changed target), so the camera starts where it belongs instead of sliding in from afar.
  virtual Vector3 Place(const Transform& follow, float deltaSeconds, bool snap) = 0;
};

}  // namespace gv
