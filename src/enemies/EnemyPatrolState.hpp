#pragma once

#include <vector>

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Before the fight: walks its patrol markers in order on the agent, pausing 3 s and turning in
// place at each.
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
};

}  // namespace gv
