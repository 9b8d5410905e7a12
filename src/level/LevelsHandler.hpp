#pragma once

#include <vector>

#include "enemies/EnemyTemplate.hpp"
#include "level/content/LevelDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class CanvasGroup;
class CoverPoint;
class GameplayHandler;
class PathCreator;

// The level object of one level index: its route and cover points in route order. It starts the
// level (with or without an opening cut scene), sends the soldier to the first stop, counts
// defeats, moves the soldier on 1.5 s after a stop's count is reached, and declares victory after
// the last stop. It is inactive until the level play controller activates it.
//
// A stop is won once: a defeat that arrives after its count was reached (an enemy still active
// when the stop was cleared) counts toward TotalDefeatedEnemies but schedules no second move and
// no second victory.
class LevelsHandler : public Behaviour {
 public:
  // [SECTION] Authored (defaults from LevelDef)
  int LevelReward = LevelDef().LevelReward;  // cash
  EnemyTemplate EnemyToSpawn = CreateStandInEnemy;
  Handle<PathCreator> pathCreator;
  std::vector<Handle<CoverPoint>> coverPoints;
  bool isTutorialLevel = LevelDef().isTutorialLevel;
  bool hasBothGuns = LevelDef().hasBothGuns;
  bool ShouldDecreaseDamageToPlayer = LevelDef().ShouldDecreaseDamageToPlayer;
  std::vector<Handle<Transform>> AirstrikePoints;  // per cover point index; may be short or empty
  bool hasStartingCutscene = LevelDef().hasStartingCutscene;
  Handle<GameObject> startingCutsceneCameraToClose;

  // [SECTION] State
  Handle<CoverPoint> currentCoverPoint;
  Handle<GameplayHandler> gameplayHandler;  // taken from GameplayHandler::instance when unset
  int currentCoverPointIndex = 0;
  int currentDefeatedEnemies = 0;
  int TotalDefeatedEnemies = 0;
  int TotalHeadshots = 0;

  // [SECTION] Operations
  void NoCutsceneScenario();
  // Shows (opaque, interactable, catching touches) or hides (transparent, letting touches through).
  static void SetCanvasStatus(CanvasGroup* canvasGroup, bool status);
  void IncreaseDefeatedEnemies();
  void CheckEnemiesDefeatedToChangeCover();
  void SmallDelay();
  void MoveToNextCover();
  void SetNewEnemyAtNewCheckPointAndPlayerDeath();
  bool IsFinalEnemyAndCoverReached() const;
  int GetRemainingEnemyCount() const;

  // True from the moment the current stop's count is reached until the soldier is sent on.
  bool currentStopCleared() const { return clearedStopIndex_ == currentCoverPointIndex; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The environment scene shows its level before the controller scene it adds has loaded: the
  // level's start waits for the controller (a frame or two) instead of giving up.
  Routine StartWithController();
  void BeginLevel();

 protected:

 private:
  void HandRouteToPlayer();
  void ApplyWeaponSlots();
  void SendPlayerTo(CoverPoint* stop, float delaySeconds);
  void HandAirstrikePoint(int stopIndex);

  int clearedStopIndex_ = -1;  // the stop whose move (or victory) has been scheduled
};

}  // namespace gv
