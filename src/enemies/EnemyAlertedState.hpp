#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Runs to cover on the agent (the nearest marker on the first alert, the combat state's choice
// on a cover switch), then turns to the soldier.
class EnemyAlertedState : public IEnemyAIState {
 public:
  explicit EnemyAlertedState(EnemyAI& owner);
  void Enter() override;
  void Execute() override;
  void Exit() override;
  const char* Name() const override { return "Alerted"; }

  EnemyAI& enemyAI;
  Handle<Transform> coverPoint;  // the cover being approached
  bool reachedCover = false;
  bool hasRotated = false;
  float reachThreshold = 0.5f;  // metres
  float rotationSpeed = 720;    // degrees per second
  bool isCoverSwitchFromCombat = false;
};

}  // namespace gv
