#pragma once

#include "platform/math/Vector3.hpp"

namespace gv {

// A half line in world space: the aim ray of the camera through a screen point. The direction is
// of unit length whenever it was built from two distinct points.
struct Ray {
  Vector3 origin;     // metres
  Vector3 direction;  // unit length

  Vector3 GetPoint(float distanceMetres) const { return origin + direction * distanceMetres; }
};

}  // namespace gv
