#pragma once

#include "enemies/HitLocation.hpp"

namespace gv {

// What a hit zone (EnemyHitDetection) is built from: where on the body it is and what a hit on it
// costs, in health points, as the enemy content gives it per body part.
struct EnemyHitZoneDamage {
  HitLocation hitLocation = HitLocation::Body;
  float RifleBulletMin = 20, RifleBulletMax = 30;
  float ShotgunBulletMin = 30, ShotgunBulletMax = 45;
  float GrenadeDamage = 60;  // an explosion, and a shotgun hit on the head
};

}  // namespace gv
