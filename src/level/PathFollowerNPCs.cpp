/*
 * Walks an object along its route by a waypoint index and two flags. Start begins the walk, Update
 * steps toward the indexed waypoint, and Arrive either halts there or has MoveToNextWaypoint raise
 * the index. Update moves the object only while isMoving is set and isPaused is not, so starting
 * and stopping change both flags together.
 */
#include "level/PathFollowerNPCs.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "player/PathCreator.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {
constexpr float kArrivalDistance = 0.1f;  // metres
}  // namespace

int PathFollowerNPCs::waypointCount() const {
  return pathCreator ? static_cast<int>(pathCreator->waypoints.size()) : 0;
}

void PathFollowerNPCs::Start() {
  if (audioSource && DataSaver::Sounds >= 0.05f) audioSource->Play();
  StartFollowing();
}

void PathFollowerNPCs::StartFollowing() {
  isMoving = true;
  isPaused = false;
  // Without a route there is nowhere to go (reading its waypoint 0 here used to crash).
  if (waypointCount() == 0) return;
  // At index 0 the object is put on the first waypoint, and the call below then makes waypoint 1
  // the goal. A route of a single waypoint therefore runs out at once and hides the object.
  if (currentWaypointIndex == 0) {
    if (Transform* first = pathCreator->waypoints[0].transform.get())
      transform()->SetPosition(first->position());
  }
  MoveToNextWaypoint();
}

void PathFollowerNPCs::StopFollowing() {
  isMoving = false;
  isPaused = true;
}

void PathFollowerNPCs::MoveToNextWaypoint() {
  ++currentWaypointIndex;
  if (currentWaypointIndex < waypointCount()) return;
  isMoving = false;
  if (audioSource) audioSource->Stop();
  // Back to 0, so that a later StartFollowing begins again from the first waypoint.
  currentWaypointIndex = 0;
  gameObject()->SetActive(false);
}

void PathFollowerNPCs::Update() {
  if (waypointCount() == 0 || isPaused || !isMoving) return;
  if (currentWaypointIndex < 0 || currentWaypointIndex >= waypointCount()) return;
  Transform* waypoint = pathCreator->waypoints[static_cast<size_t>(currentWaypointIndex)].transform.get();
  if (waypoint == nullptr) {
    MoveToNextWaypoint();  // a waypoint lost with its object is passed over
    return;
  }
  const Vector3 target = waypoint->position();
  const Vector3 position = transform()->position();
  const float dt = Time::deltaTime();
  transform()->SetPosition(Vector3::MoveTowards(position, target, moveSpeed * dt));
  // Taken from the position before the step, so the heading is still known in the frame that lands
  // exactly on the waypoint. It is zero when the object already stood there, and the rotation is
  // then left alone.
  const Vector3 direction = (target - position).normalized();
  if (direction != Vector3::zero) {
    const Quaternion facing = Quaternion::LookRotation(direction);
    transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), facing, rotationSpeed * dt));
  }
  if (Vector3::Distance(transform()->position(), target) < kArrivalDistance) Arrive();
}

void PathFollowerNPCs::Arrive() {
  if (pathCreator->waypoints[static_cast<size_t>(currentWaypointIndex)].isStopPoint) {
    isMoving = false;
    isPaused = true;
    return;
  }
  MoveToNextWaypoint();
}

}  // namespace gv
