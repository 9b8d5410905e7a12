#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Stands still in the throw pose while the controller runs the throw (started by the animation's
// release, EnemyAI::ThrowGrenadeNow), which returns the enemy to combat. A release that never
// comes leaves the enemy here.
class EnemyGrenadeThrowState : public IEnemyAIState {
 public:
  explicit EnemyGrenadeThrowState(EnemyAI& owner);
  void Enter() override;
  void Execute() override;
  void Exit() override;
  const char* Name() const override { return "GrenadeThrow"; }

  EnemyAI& enemyAI;

  static constexpr int kThrowLayer = 5;  // the animation layer of the throw
};

}  // namespace gv
