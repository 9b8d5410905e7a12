#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.hpp"

namespace gv {

// A background vehicle of an environment and its route: a box that drives from waypoint to
// waypoint (PathFollowerNPCs) beyond the play corridor. At the route's end it either parks (the
// last waypoint is a stop point) or hides.
struct TrafficRouteDef {
  std::string name;
  Vector3 size{2, 1.8f, 4.5f};           // metres: width, height, length
  Color color{0.5f, 0.5f, 0.5f, 1};
  float moveSpeed = 5;                   // metres per second
  float rotationSpeed = 5;               // turning factor per second
  std::vector<Vector3> waypoints;        // metres: the body's centre at each
  bool parksAtEnd = false;
};

}  // namespace gv
