#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class Transform;

// The reaction to the soldier's first shot: frozen until the shocked animation has played out.
class EnemyShockedState : public IEnemyAIState {
 public:
  explicit EnemyShockedState(EnemyAI& owner);
  void Enter() override;
  void Execute() override;
  void Exit() override;
  const char* Name() const override { return "Shocked"; }

  EnemyAI& enemyAI;
};

}  // namespace gv
