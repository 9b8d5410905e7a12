#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Stands still while the controller runs the throw and returns to combat.
class EnemyGrenadeThrowState : public IEnemyAIState {
 public:
  explicit EnemyGrenadeThrowState(EnemyAI& owner);
  void Enter() override;
  void Execute() override;
  void Exit() override;
  const char* Name() const override { return "GrenadeThrow"; }

  EnemyAI& enemyAI;
};

}  // namespace gv
