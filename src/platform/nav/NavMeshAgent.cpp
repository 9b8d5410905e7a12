/*
 * Steers an agent along the corners of a planned path, keeping its own position apart from the
 * transform. SetDestination plans at once, and each Update then picks a wanted velocity, eases the
 * real one towards it, slides along the mesh and writes the result back. Before that it compares
 * the transform with lastWritten_ to notice moves made by other code. Corner tests and steering
 * ignore height, which the mesh decides.
 */
#include "platform/nav/NavMeshAgent.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/World.hpp"
#include "platform/math/Quaternion.hpp"
#include "platform/nav/NavMeshSystem.hpp"

namespace gv {
namespace {

constexpr float kCornerReached = 0.05f;  // metres
constexpr float kHandMoved = 1e-4f;      // metres between the transform and what the agent wrote

Vector3 Flat(const Vector3& v) { return {v.x, 0, v.z}; }
float FlatDistance(const Vector3& a, const Vector3& b) { return Flat(b - a).magnitude(); }

}  // namespace

NavMesh* NavMeshAgent::Mesh() const {
  World* world = World::currentOrNull();
  return world ? world->module<NavMeshSystem>().navMesh() : nullptr;
}

bool NavMeshAgent::Place(NavMesh& mesh) {
  NavMeshHit hit;
  const Vector3 p = transform()->position();
  if (!mesh.SamplePosition(p, hit, mesh.settings().agentHeight)) return false;
  position_ = hit.position;
  // Keeps the transform's place, not the mesh point, so that the gap between the two is not taken
  // for a move by hand on the next Update.
  lastWritten_ = p;
  placed_ = true;
  return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  NavMesh* mesh = Mesh();
  if (!mesh || (!placed_ && !Place(*mesh))) return false;
  destination_ = target;
  path_ = mesh->CalculatePath(position_, target);
  corner_ = 0;
  AdvanceCorners();
  return hasPath();
}

void NavMeshAgent::ResetPath() {
  path_ = {};
  corner_ = 0;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  NavMesh* mesh = Mesh();
  NavMeshHit hit;
  // Sampling comes before any change, so a failed warp leaves the path and velocity as they were.
  if (!mesh || !mesh->SamplePosition(position, hit, mesh->settings().agentHeight)) return false;
  ResetPath();
  position_ = hit.position;
  velocity_ = desiredVelocity_ = Vector3::zero;
  placed_ = true;
  if (updatePosition) {
    transform()->SetPosition(position_);
    lastWritten_ = position_;
  }
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (!hasPath()) return 0;
  // The straight line to the current corner plus the legs after it: 3 m to the corner and one leg
  // of 4 m give 7.
  float distance = Vector3::Distance(position_, path_.corners[corner_]);
  for (size_t i = corner_ + 1; i < path_.corners.size(); ++i) {
    distance += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
  }
  return distance;
}

void NavMeshAgent::FollowHandMoves(NavMesh& mesh) {
  const Vector3 p = transform()->position();
  if ((p - lastWritten_).magnitude() <= kHandMoved) return;
  NavMeshHit hit;
  position_ = mesh.SamplePosition(p, hit, mesh.settings().agentHeight) ? hit.position : p;
  lastWritten_ = p;
  // The old path started elsewhere, so it is planned again from the new position to the same
  // destination.
  if (hasPath()) SetDestination(destination_);
}

// Moves on to the next corner once the agent is at the current one or has walked past it.
void NavMeshAgent::AdvanceCorners() {
  // Stops at the last corner so corner_ stays a valid index. It loops because one step can clear
  // several corners.
  while (hasPath() && corner_ + 1 < path_.corners.size()) {
    const Vector3& c = path_.corners[corner_];
    const Vector3 previous = corner_ > 0 ? path_.corners[corner_ - 1] : c;
    const bool reached = FlatDistance(position_, c) <= kCornerReached;
    // The corner lies behind once the way to it points against the leg. On a leg from x 0 to x 4,
    // an agent at x 4.5 gives -0.5 * 4 = -2. Corner 0 has no leg, hence the test on corner_.
    const bool passed = corner_ > 0 && Vector3::Dot(Flat(c - position_), Flat(c - previous)) <= 0;
    if (!reached && !passed) break;
    ++corner_;
  }
}

// Towards the current corner at top speed, braking so as to stop at stoppingDistance.
Vector3 NavMeshAgent::ComputeDesired(float dt) const {
  if (!hasPath() || isStopped) return Vector3::zero;
  const float toStop = remainingDistance() - stoppingDistance;
  if (toStop <= 0) return Vector3::zero;
  const Vector3 toCorner = Flat(path_.corners[corner_] - position_);
  if (toCorner.magnitude() < 1e-5f) return Vector3::zero;
  const float braking = std::sqrt(2.0f * acceleration * toStop);
  // Braking follows v = sqrt(2as): at 8 m/s² with 1 m left, 4 m/s. The last term keeps one step
  // from overshooting: with 0.004 m left and dt 0.02 it allows 0.2 m/s where braking would allow
  // 0.25.
  const float wanted = std::min({speed, braking, toStop / dt});
  return toCorner.normalized() * wanted;
}

void NavMeshAgent::Turn(float dt) {
  const Vector3 facing = Flat(velocity_);
  // Below 1 cm/s the direction means little, so the agent keeps its facing.
  if (facing.magnitude() < 0.01f) return;
  const Quaternion target = Quaternion::LookRotation(facing.normalized());
  transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), target, angularSpeed * dt));
}

void NavMeshAgent::Update() {
  NavMesh* mesh = Mesh();
  const float dt = Time::deltaTime();
  // A dt of zero must stop here, as the steps below divide by it.
  if (!mesh || dt <= 0 || (!placed_ && !Place(*mesh))) return;
  if (updatePosition) FollowHandMoves(*mesh);
  desiredVelocity_ = ComputeDesired(dt);
  velocity_ = Vector3::MoveTowards(velocity_, desiredVelocity_, acceleration * dt);
  if (velocity_.sqrMagnitude() > 0) {
    const Vector3 before = position_;
    position_ = mesh->MoveAlongSurface(position_, position_ + velocity_ * dt);
    // Against a wall the walk is shorter than asked: what was really walked is the velocity.
    velocity_ = Flat(position_ - before) * (1.0f / dt);
  }
  AdvanceCorners();
  if (updatePosition) {
    transform()->SetPosition(position_);
    lastWritten_ = position_;
  }
  if (updateRotation) Turn(dt);
}

}  // namespace gv
