/*
 * Works out where planes start and leave and how near a straight path comes to a target, from the
 * arguments and tuning fields alone.
 */
#include "level/AirstrikeFlight.hpp"

#include <algorithm>

namespace gv {

Vector3 AirstrikeFlight::Start(const Vector3& marker, const Quaternion& markerRotation, int index) const {
  // Centres the row on the marker: 3 planes 15 m apart get -15, 0 and 15, and 4 planes get -22.5,
  // -7.5, 7.5 and 22.5.
  const float offset = planeSpacing * (static_cast<float>(index) - static_cast<float>(planeCount - 1) / 2);
  return marker - (markerRotation * Vector3::forward) * spawnDistanceBehindPlayer + Vector3::up * flightHeight +
         (markerRotation * Vector3::right) * offset;
}

Vector3 AirstrikeFlight::Exit(const Vector3& marker, const Vector3& soldier) const {
  const Vector3 d = (soldier - marker).normalized();
  return Vector3(soldier.x + d.x * exitDistance, flightHeight, soldier.z + d.z * exitDistance);
}

float AirstrikeFlight::ClosestPass(const Vector3& start, const Vector3& exit, const Vector3& target) {
  const Vector3 path = exit - start;
  const float length2 = path.sqrMagnitude();
  // The share of the path at which the target is nearest, held to 0..1 so that points beyond
  // either end don't count. From (0,0,0) to (10,0,0) with the target at (4,3,0), t is 40 / 100 =
  // 0.4 and the distance 3. A path of no length uses its start, which avoids dividing by zero.
  const float t = length2 > 0 ? std::clamp(Vector3::Dot(target - start, path) / length2, 0.0f, 1.0f) : 0.0f;
  return Vector3::Distance(start + path * t, target);
}

}  // namespace gv
