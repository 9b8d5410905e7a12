#pragma once

#include "platform/math/Math.hpp"

namespace gv {

// The geometry of an airstrike's flight, as pure functions of the marker, the soldier and the
// tuning: where each plane starts and leaves, and how close its straight flight comes to the
// target. The manager flies by them; content validation checks by them that every plane of every
// stop comes within its drop distance.
struct AirstrikeFlight {
  float planeSpacing = 15;               // metres between neighbouring planes, sideways
  float spawnDistanceBehindPlayer = 50;  // metres behind the marker, along its facing
  float flightHeight = 80;               // metres: above the marker at the start, absolute at the exit
  float exitDistance = 60;               // metres past the soldier
  int planeCount = 3;

  // Plane `index`: behind the marker, up flightHeight from it, offset sideways around the middle.
  Vector3 Start(const Vector3& marker, const Quaternion& markerRotation, int index) const;
  // exitDistance past the soldier, on the line from the marker through him, at flightHeight.
  Vector3 Exit(const Vector3& marker, const Vector3& soldier) const;
  // The shortest 3D distance from `target` to the straight flight from `start` to `exit`.
  static float ClosestPass(const Vector3& start, const Vector3& exit, const Vector3& target);
};

}  // namespace gv
