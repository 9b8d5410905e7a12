#pragma once

#include "platform/math/Quaternion.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

// What a lens shows beyond where it stands.
struct LensSettings {
  float fieldOfView = 60;  // vertical, degrees
};

// Where a virtual camera wants the main camera to be this frame: what the brain blends.
struct CameraPose {
  Vector3 position;  // metres, world
  Quaternion rotation;
  LensSettings lens;

  // The state between a and b at weight 0..1: positions and lenses linear, rotations spherical.
  static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float weight);
};

}  // namespace gv
