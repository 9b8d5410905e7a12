#pragma once

#include <vector>

#include "level/content/AuthoredOpponentDef.hpp"
#include "player/content/Cover.hpp"
#include "level/content/EnemyDetailsToBeAdded.hpp"
#include "player/content/LastCutSceneType.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// One stop of a level: how the player stands there and which enemies it lets in.
struct CoverPointDef {
  int currentCoverNo = 0;  // checkpoint number reported by the checkpoint analytics event
  Vector3 position;        // where the soldier stands, metres; equal to the route's stop
  Vector3 rotation;        // facing, Euler degrees: the stop looks toward its enemies
  bool ShouldRotate = false;
  float YAngle = 0;  // degrees: the absolute yaw the camera turns to on arrival
  Cover currentcover = Cover::RightSitting;
  LastCutSceneType lastCutSceneType = LastCutSceneType::None;
  bool isIndoor = false;
  bool hasRPG = false;
  Vector3 PlacedRPGPosition;  // metres: where the launcher of a hasRPG stop lies for the soldier
  bool isFirstCheckpoint = false;
  bool isGrenadeActivationCover = false;
  bool hasAIVehicle = false;
  int MaxEnemiesToDefeat = 2;
  int maxActiveEnemies = 2;
  std::vector<EnemyDetailsToBeAdded> enemyDetailsToBeAdded;
  std::vector<AuthoredOpponentDef> Enemies;
};

}  // namespace gv
