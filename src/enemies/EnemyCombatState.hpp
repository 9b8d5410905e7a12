#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Fights from its cover: walks the last metre onto the marker, faces the soldier and fires; after
// reloads it switches cover or considers a grenade. An enemy without a weapon still turns to face
// the soldier and then waits at its cover: it has nothing to fire and never reloads.
//
// The reload watch runs on the controller. When it changes the state itself, this state's Exit
// stops the watch from inside; the watch then returns at once instead of finishing its step, so
// Exit's reset is the last word.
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

  static constexpr float kShootRange = 1;  // metres from the marker within which it fires

 private:
  void ShootAtPlayer();
  Routine ReloadWatch();
  void ResetClips();
  static int DrawClipsBeforeSwitch();  // 1 or 2 reloads at one cover before it moves
};

}  // namespace gv
