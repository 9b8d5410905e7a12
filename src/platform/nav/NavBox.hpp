#pragma once

#include "platform/math/Vector3.hpp"

namespace gv {

// One piece of static geometry the navigation mesh is built from: a box in world space.
struct NavBox {
  Vector3 center;               // metres
  Vector3 size = Vector3::one;  // full extents, metres
  Vector3 eulerAngles;          // degrees, applied Z, then X, then Y (the engine's order)
};

// How the mesh is cut for the agents that walk it.
struct NavBuildSettings {
  float agentRadius = 0.5f;  // metres
  float agentHeight = 2.0f;  // metres
  float agentClimb = 0.4f;   // highest step walked over, metres
  float maxSlope = 45.0f;    // steepest walkable surface, degrees
  float cellSize = 0.2f;     // horizontal voxel size, metres
  float cellHeight = 0.1f;   // vertical voxel size, metres
};

}  // namespace gv
