#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Stands still while the controller runs the throw and returns to combat. Until enemy grenades
// exist the throw animation's release (EnemyAI::ThrowGrenadeNow) is inert, so nothing leaves this
// state but death.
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
