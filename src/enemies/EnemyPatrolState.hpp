#pragma once

#include <vector>

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Before the fight: walks its patrol markers in order on the agent, pausing 3 s and turning in
// place at each. Content refuses a patrolling enemy without markers; should one get here all the
// same, it stands idle where it is (no marker to stand on, no tour to count round).
class EnemyPatrolState : public IEnemyAIState {
 public:
  explicit EnemyPatrolState(EnemyAI& owner);
  void Enter() override;
  void Execute() override;
  void Exit() override;
  const char* Name() const override { return "Patrol"; }

  EnemyAI& enemyAI;
  std::vector<Handle<Transform>> patrolPoints;
  int currentPointIndex = 0;
  bool isWaiting = false;
  float waitTime = 3;  // seconds at each marker
  RoutineId pauseRoutine;

  static constexpr float kTurnFactor = 100;       // pause turn: rotationSpeed x 100 degrees per second
  static constexpr float kHeadingAngle = 1;       // degrees: turned far enough during the pause
  static constexpr float kSteerSpeedSqr = 0.1f;   // (m/s)^2 of desired velocity worth steering by
  static constexpr float kMovingSlack = 0.07f;    // metres beyond the stopping distance that count as walking

 private:
  Routine Pause();  // runs on the controller
  void RestartPause();
  Vector3 MarkerPosition(int index) const;
  bool HasMarker(int index) const;
};

}  // namespace gv
