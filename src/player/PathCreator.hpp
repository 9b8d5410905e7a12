#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Math.hpp"
#include "player/Waypoint.hpp"

namespace gv {

// The route of a level: its waypoints in order, each a child object of the route's object.
// The route follower reads it; the authoring tools shape it; the preview gives it as a smooth
// curve of spheres and lines for a debug drawing, which nothing draws yet (the follower itself
// runs straight from point to point).
class PathCreator : public Behaviour {
 public:
  std::vector<Waypoint> waypoints;
  Color pathColor = Color(0, 1, 1, 1);
  Color stopPointColor = Color(1, 0, 0, 1);
  float gizmoSize = 0.3f;  // metres, preview sphere radius
  bool drawGizmos = true;

  // [SECTION] Authoring tools
  // Appends a waypoint on a new child object "Waypoint N" (N = its number, from 1) at `position`.
  void AddPoint(const Vector3& position);
  // Destroys every waypoint's object at once and empties the list.
  void ClearPoints();
  // Turns each waypoint but the last to look at the next one.
  void AlignWaypointsToNext();

  // [SECTION] Preview
  struct PreviewLine {
    Vector3 from, to;
    Color color;
  };
  // The spheres (centre and colour) and the lines of the route's preview, empty for fewer than
  // two waypoints or when drawGizmos is off.
  std::vector<std::pair<Vector3, Color>> PreviewSpheres() const;
  std::vector<PreviewLine> PreviewLines() const;
  // The uniform Catmull-Rom point of segment i (waypoint i to i + 1) at t in 0..1.
  Vector3 CurvePoint(size_t i, float t) const;
};

}  // namespace gv
