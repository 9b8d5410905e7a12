#pragma once

#include <deque>
#include <string>
#include <vector>

#include "level/content/CoverPointDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "player/RouteStop.hpp"

namespace gv {

class EnemyRandomizer;
class GameplayHandler;

// One stop of the player's route: how the soldier takes cover there, which enemies it lets in and
// how many defeats clear it. Generated enemies wait in a queue and enter in authoring order, at most
// `maxActiveEnemies` at a time; every defeat of one of them lets the next one in.
//
// The authored values are those of CoverPointDef, which also holds their defaults.
class CoverPoint : public Behaviour, public RouteStop {
 public:
  // [SECTION] What the soldier and the enemies read of the stop
  Cover StopCover() const override { return currentcover; }
  LastCutSceneType StopCutSceneType() const override { return lastCutSceneType; }
  bool RotatesCamera() const override { return ShouldRotate; }
  float CameraYaw() const override { return YAngle; }
  bool HasLauncher() const override { return hasRPG; }
  GameObject* PlacedLauncher() const override { return PlacedRPGReference.get(); }
  GameObject* CutSceneFakeTable() const override { return FakeTable.get(); }
  GameObject* CutSceneTimelineObject() const override { return CutSceneTimeline.get(); }
  bool HasVehicle() const override { return hasAIVehicle; }
  bool IsGrenadeLessonStop() const override { return isGrenadeActivationCover; }
  bool IsFirstStop() const override { return isFirstCheckpoint; }
  bool IsIndoorStop() const override { return isIndoor; }
  int CheckpointNumber() const override { return currentCoverNo; }
  bool HasOpponents() const override { return !Enemies.empty(); }

  // [SECTION] Authored
  int currentCoverNo = CoverPointDef().currentCoverNo;  // checkpoint number of the analytics event
  Handle<Transform> CoverPosition;                      // where the soldier stands
  bool ShouldRotate = CoverPointDef().ShouldRotate;
  float YAngle = CoverPointDef().YAngle;  // degrees, absolute yaw of the camera on arrival
  Cover currentcover = CoverPointDef().currentcover;
  bool isIndoor = CoverPointDef().isIndoor;
  bool hasRPG = CoverPointDef().hasRPG;
  bool isFirstCheckpoint = CoverPointDef().isFirstCheckpoint;
  Handle<GameObject> PlacedRPGReference;
  bool isGrenadeActivationCover = CoverPointDef().isGrenadeActivationCover;
  bool hasAIVehicle = CoverPointDef().hasAIVehicle;
  bool DrawGizmos = true;
  int MaxEnemiesToDefeat = CoverPointDef().MaxEnemiesToDefeat;
  Handle<GameplayHandler> gameplayHandler;  // taken from GameplayHandler::instance when unset
  std::vector<EnemyDetailsToBeAdded> enemyDetailsToBeAdded;
  LastCutSceneType lastCutSceneType = CoverPointDef().lastCutSceneType;
  Handle<GameObject> CutSceneTimeline;
  Handle<GameObject> FakeTable;
  int maxActiveEnemies = CoverPointDef().maxActiveEnemies;

  // [SECTION] State
  // The opponents of this stop that are active and not yet defeated (their root transforms).
  // Authored opponents (tutorial targets, vehicles) are listed here from the start, inactive.
  std::vector<Handle<Transform>> Enemies;
  std::deque<Handle<EnemyRandomizer>> remainingEnemies;  // generated, not yet let in
  int activeEnemyCount = 0;                              // generated, let in, not yet defeated

  // [SECTION] Operations
  // Generates this stop's enemies from the level's template and lets the first of them in; on the
  // tutorial level and at vehicle stops it activates the authored opponents instead.
  void MakeNewEnemies() override;
  // Lets the next queued enemy in, unless the stop is full or the queue is empty.
  void SpawnNextEnemy();
  // One of this stop's generated enemies is down: its place goes to the next one in the queue.
  void OnEnemyDefeated() override;

  // Removes a defeated opponent from `Enemies`; false when it was not listed.
  bool RemoveEnemy(const Transform* enemy) override;

 protected:
  void Awake() override;

 private:
  void GenerateEnemies();
  EnemyRandomizer* MakeEnemy(const EnemyDetailsToBeAdded& details);
  // One marker object under this stop for each position (world metres), for an enemy's states.
  std::vector<Handle<Transform>> MakeMarkers(const char* name, const std::vector<Vector3>& positions);
};

}  // namespace gv
