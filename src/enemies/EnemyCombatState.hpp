#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Fights from its cover: walks the last metre onto the marker, faces the soldier and fires; after
// reloads it switches cover or considers a grenade.
class EnemyCombatState : public IEnemyAIState {
 public:
  explicit EnemyCombatState(EnemyAI& owner);
  void Enter() override;
  void Execute() override;
  void Exit() override;
  const char* Name() const override { return "Combat"; }

  EnemyAI& enemyAI;
  Handle<Transform> currentCoverPoint;
  RoutineId Check;  // the reload watch
  int clipsBeforeSwitch = 1;
  bool waitingToSwitch = false;
  bool isInCoverNow = false;  // declared, not read
};

}  // namespace gv
