#pragma once

#include <cstddef>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Vector3.hpp"
#include "platform/nav/NavMesh.hpp"

namespace gv {

// Walks its object along paths of the world's navigation mesh, each frame on game time. When game
// code moves the transform itself, the agent carries on from where it was put.
class NavMeshAgent : public Behaviour {
 public:
  float speed = 3.5f;             // top speed, metres per second
  float angularSpeed = 120.0f;    // turning, degrees per second
  float acceleration = 8.0f;      // metres per second squared, speeding up and braking
  float stoppingDistance = 0.0f;  // metres short of the destination where it stops
  bool isStopped = false;         // brakes and holds its path while set
  bool updatePosition = true;     // writes its position to the transform
  bool updateRotation = true;     // turns the transform towards where it walks

  // Plans a path from where it stands; false when there is no mesh or no path at all. An
  // unreachable destination gives a partial path to the nearest reachable point.
  bool SetDestination(const Vector3& target);
  void ResetPath();
  // Puts the agent on the mesh point nearest `position` with no path; false when none is near.
  bool Warp(const Vector3& position);

  Vector3 velocity() const { return velocity_; }
  // Sets the current velocity, e.g. zero to halt at once instead of braking.
  void SetVelocity(const Vector3& velocity) { velocity_ = velocity; }
  // Where it wants to walk: zero while stopped (at once, not only from its next step on), with no
  // path and at its stopping distance.
  Vector3 desiredVelocity() const { return isStopped ? Vector3::zero : desiredVelocity_; }
  float remainingDistance() const;
  bool hasPath() const { return !path_.corners.empty(); }
  bool pathPending() const { return false; }  // paths are planned at once
  NavMeshPathStatus pathStatus() const { return path_.status; }
  Vector3 destination() const { return destination_; }
  Vector3 nextPosition() const { return position_; }
  const NavMeshPath& path() const { return path_; }

 protected:
  void Update() override;

 private:
  NavMesh* Mesh() const;
  bool Place(NavMesh& mesh);
  void FollowHandMoves(NavMesh& mesh);
  void AdvanceCorners();
  Vector3 ComputeDesired(float dt) const;
  void Turn(float dt);

  NavMeshPath path_;
  size_t corner_ = 0;  // the corner walked towards
  Vector3 destination_;
  Vector3 position_;     // on the mesh
  Vector3 lastWritten_;  // what it last wrote to the transform, to notice moves by hand
  Vector3 velocity_;
  Vector3 desiredVelocity_;
  bool placed_ = false;
};

}  // namespace gv
