#pragma once

#include <vector>

#include "platform/core/Core.hpp"

namespace gv {
class AlertManager;
class AudioSource;
class CharacterActions;
class EnemyAI;
class EnemyBulletPool;
class GameplayHandler;
class SettingsManager;
}  // namespace gv

namespace gv::test {

struct FlatStopOptions {
  float floorSize = 40;              // metres, each side of the square floor
  Vector3 soldierAt{0, 0, 15};       // his feet
};

// A stop on flat ground, built into the current world: a square floor (top at y = 0) with a box
// collider and its navigation mesh, the alert hub, the gameplay handler, the soldier, the settings
// with the second music, and the point on the soldier's chest the enemies aim at. Handler and
// soldier sit on inactive objects: the enemies read only their fields. Throws when the navigation
// mesh cannot be built.
class FlatStop {
 public:
  explicit FlatStop(World& world, const FlatStopOptions& options = {});

  // `count` enemies of the shipped template, active, each holding a cover marker of its own: the
  // markers stand 4 m apart on a row across the floor 10 m beyond its centre, each enemy 3 m behind
  // his. The first call gives the hub the shipped enemy bullets.
  std::vector<EnemyAI*> AddShippedEnemies(int count);

  // The soldier's first shot: every enemy of the stop takes alarm.
  void Fire();
  // Steps until every enemy added by AddShippedEnemies fights from his cover facing the soldier,
  // at most `seconds`; false when they never all do.
  bool StepUntilAllFighting(double seconds);
  bool AllFighting() const;

  AlertManager* hub = nullptr;
  GameplayHandler* handler = nullptr;
  CharacterActions* soldier = nullptr;
  SettingsManager* settings = nullptr;
  AudioSource* music = nullptr;
  Transform* aimRef = nullptr;
  GameObject* stop = nullptr;  // the parent of the shipped enemies and their markers
  std::vector<EnemyAI*> enemies;

 private:
  World& world_;
  EnemyBulletPool* bullets_ = nullptr;
};

}  // namespace gv::test
