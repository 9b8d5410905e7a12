#pragma once

#include "player/content/Cover.hpp"
#include "player/content/LastCutSceneType.hpp"

namespace gv {

class GameObject;
class Transform;

// One stop of the soldier's route, as the soldier and the enemies see it: how he stands there,
// what it holds for him, and the opponents it lists. The level's cover points implement it.
class RouteStop {
 public:
  // [SECTION] What the soldier reads on arrival
  virtual Cover StopCover() const = 0;
  virtual LastCutSceneType StopCutSceneType() const = 0;
  virtual bool RotatesCamera() const = 0;
  virtual float CameraYaw() const = 0;  // degrees, absolute, when RotatesCamera
  virtual bool HasLauncher() const = 0;
  virtual GameObject* PlacedLauncher() const = 0;  // the launcher lying at the stop
  virtual GameObject* CutSceneFakeTable() const = 0;
  virtual GameObject* CutSceneTimelineObject() const = 0;
  virtual bool HasVehicle() const = 0;
  virtual bool IsGrenadeLessonStop() const = 0;
  virtual bool IsFirstStop() const = 0;  // its enemies were made when the level started
  virtual bool IsIndoorStop() const = 0;
  virtual int CheckpointNumber() const = 0;  // of the analytics event

  // [SECTION] Its opponents
  virtual bool HasOpponents() const = 0;  // some opponent is listed, active and not yet defeated
  virtual void MakeNewEnemies() = 0;
  virtual bool RemoveEnemy(const Transform* enemy) = 0;
  virtual void OnEnemyDefeated() = 0;

 protected:
  ~RouteStop() = default;
};

}  // namespace gv
