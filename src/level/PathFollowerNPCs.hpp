#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class AudioSource;
class PathCreator;

// Drives a background character or vehicle along a route: from waypoint to waypoint at a steady
// speed, turning smoothly into the direction of travel. It stops for good at a stop point, and
// hides itself when it runs past the last waypoint.
class PathFollowerNPCs : public Behaviour {
 public:
  Handle<PathCreator> pathCreator;
  float moveSpeed = 5;      // metres per second
  float rotationSpeed = 5;  // spherical interpolation factor per second
  float stopDuration = 2;   // seconds; authored, not read
  Handle<AudioSource> audioSource;
  int currentWaypointIndex = 0;
  bool isMoving = false;
  bool isPaused = false;

  void StartFollowing();
  void StopFollowing();
  void MoveToNextWaypoint();

 protected:
  void Start() override;
  void Update() override;

 private:
  int waypointCount() const;
  void Arrive();
};

}  // namespace gv
