#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class CoverPoint;

// Stand-in for the enemy controller: it holds the markers its cover point hands it, and offers
// `Defeat()`, which does what the enemy's death will do for the level flow, in the same order.
// The state machine, walking, aiming and firing come with the enemies themselves.
class EnemyAI : public Behaviour {
 public:
  std::vector<Vector3> patrolPoints;  // metres, world space
  std::vector<Vector3> coverPoints;   // metres, world space
  // The stop that generated this enemy: its defeat frees a place in that stop's queue, even when
  // the soldier has moved on and the defeat counts toward a later stop.
  Handle<CoverPoint> spawnCoverPoint;
  bool isDead = false;

  // The enemy is down: off the current stop's `Enemies` (and its own stop's, when that is another),
  // one defeat reported to the controller, its place in its own stop's queue freed, and the enemy
  // deactivated. A second call does nothing.
  void Defeat();
};

}  // namespace gv
