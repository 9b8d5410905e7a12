#pragma once

#include <cstdint>

namespace gv {

// What an enemy grenade (EnemyGrenade) is built from: its blast and what sets it off.
struct EnemyGrenadeBlast {
  float explosionRadius = 5;   // metres the blast reaches
  float explosionDamage = 50;  // kept for the template; the soldier's side decides the damage
  uint32_t collisionMask = 0;  // layers whose contact sets it off
};

}  // namespace gv
