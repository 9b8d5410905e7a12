#include "player/PathCreator.hpp"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.hpp"

namespace gv {
namespace {

constexpr float kPreviewStep = 0.05f;  // curve parameter between two preview samples

}  // namespace

// [SECTION] Authoring tools

void PathCreator::AddPoint(const Vector3& position) {
  GameObject* point = GameObject::Create("Waypoint " + std::to_string(waypoints.size() + 1), transform());
  point->transform()->SetPosition(position);
  Waypoint waypoint;
  waypoint.transform = point->transform();
  waypoints.push_back(waypoint);
}

// The engine destroys at the end of the frame; the list is emptied at once, so no later call of
// this frame sees the old points.
void PathCreator::ClearPoints() {
  for (const Waypoint& waypoint : waypoints)
    if (waypoint.transform) GameObject::Destroy(waypoint.transform->gameObject());
  waypoints.clear();
}

void PathCreator::AlignWaypointsToNext() {
  for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
    Transform* current = waypoints[i].transform;
    const Transform* next = waypoints[i + 1].transform;
    if (!current || !next) continue;
    const Vector3 difference = next->position() - current->position();
    // Two points in one place give no direction to look along: the point keeps its rotation.
    if (difference == Vector3::zero) continue;
    current->SetRotation(Quaternion::LookRotation(difference.normalized()));
  }
}

// [SECTION] Preview

std::vector<std::pair<Vector3, Color>> PathCreator::PreviewSpheres() const {
  std::vector<std::pair<Vector3, Color>> spheres;
  if (waypoints.size() < 2 || !drawGizmos) return spheres;
  for (const Waypoint& waypoint : waypoints)
    if (waypoint.transform)
      spheres.emplace_back(waypoint.transform->position(), waypoint.isStopPoint ? stopPointColor : pathColor);
  return spheres;
}

std::vector<PathCreator::PreviewLine> PathCreator::PreviewLines() const {
  std::vector<PreviewLine> lines;
  if (waypoints.size() < 2 || !drawGizmos) return lines;
  // The curve takes the colour of the last sphere drawn.
  const Color color = waypoints.back().isStopPoint ? stopPointColor : pathColor;
  for (size_t i = 0; i + 1 < waypoints.size(); ++i) {
    // A segment needs its four control points; one with a missing point is left out.
    const size_t p0 = i == 0 ? 0 : i - 1;
    const size_t p3 = std::min(i + 2, waypoints.size() - 1);
    if (!waypoints[p0].transform || !waypoints[i].transform || !waypoints[i + 1].transform ||
        !waypoints[p3].transform)
      continue;
    Vector3 from = waypoints[i].transform->position();
    // Single precision on purpose: 0.05 does not add up to exactly 1, so the last sample is
    // t = 0.95 and the drawn segment stops short of the next waypoint, as it always has.
    for (float t = 0; t <= 1; t += kPreviewStep) {
      const Vector3 to = CurvePoint(i, t);
      lines.push_back({from, to, color});
      from = to;
    }
  }
  return lines;
}

Vector3 PathCreator::CurvePoint(size_t i, float t) const {
  if (waypoints.empty()) return Vector3::zero;
  const size_t last = waypoints.size() - 1;
  auto at = [&](size_t index) {
    const Transform* point = waypoints[std::min(index, last)].transform;
    return point ? point->position() : Vector3::zero;
  };
  const Vector3 p0 = at(i == 0 ? 0 : i - 1);
  const Vector3 p1 = at(i);
  const Vector3 p2 = at(i + 1);
  const Vector3 p3 = i + 2 <= last ? at(i + 2) : p2;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace gv
