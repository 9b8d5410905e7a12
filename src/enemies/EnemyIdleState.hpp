#pragma once

#include <string>

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Before the fight: stands looking along its first cover marker. Left only by the first-shot reaction.
class EnemyIdleState : public IEnemyAIState {
 public:
  explicit EnemyIdleState(EnemyAI& owner);
  void Enter() override;
  void Execute() override;
  void Exit() override;
  const char* Name() const override { return "Idle"; }

  EnemyAI& enemyAI;
  std::string idleAnimation = "Idle";
};

}  // namespace gv
