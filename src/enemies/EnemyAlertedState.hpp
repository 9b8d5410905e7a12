#pragma once

#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;
class Transform;

// Runs to cover on the agent (the nearest marker on the first alert, the combat state's choice
// on a cover switch), then turns to the soldier.
//
// Before it runs it turns in place toward the agent's desired velocity. A stopped agent's desired
// velocity is zero (NavMeshAgent::desiredVelocity), and both ways in leave the agent stopped, so
// the first turn is toward the world's forward heading; once within 1 degree the agent is let go
// with the cover as its destination and the heading follows the path from then on. The arrival
// check (both distances within reachThreshold) runs every frame of this phase, aligned or not, so
// an enemy that lands on its marker mid-turn is not left turning there.
//
// The first alert also starts the second gameplay music, but only while the level is still being
// fought: not once the route is won, not while the soldier is down, and not after a revive (the
// soldier has died in this level and its music stays off).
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

 private:
  void EnterFirstAlert();
  void EnterCoverSwitch();
  void StartSecondMusic();
  void TurnToSoldierAtCover();
  void CheckArrival();
  void TurnAndRun();
  bool Within(float distanceToCover) const;
};

}  // namespace gv
