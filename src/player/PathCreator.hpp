#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Math.hpp"
#include "player/Waypoint.hpp"

namespace gv {

// The route of a level: its waypoints in order, each a child object of the route's object.
// The route follower reads it; the preview values are for the debug overlay.
class PathCreator : public Behaviour {
 public:
  std::vector<Waypoint> waypoints;
  Color pathColor = Color(0, 1, 1, 1);
  Color stopPointColor = Color(1, 0, 0, 1);
  float gizmoSize = 0.3f;  // metres, preview sphere radius
  bool drawGizmos = true;
};

}  // namespace gv
