#pragma once

#include "enemies/content/EnemyContent.hpp"
#include "player/ObjectTemplate.hpp"

namespace gv {

// The enemy grenade's template, from the enemy content's grenade:
//   EnemyGrenade   a scene root, active, on the projectile layer (the soldier's aim passes it):
//                  a SphereCollider that passes through enemies, a Rigidbody under the world's
//                  gravity, its Renderer's material, and EnemyGrenade
// Its blast is an "Explosion" puff of particles, a scene root that removes itself after the
// blast's lifetime.
ObjectTemplate MakeEnemyGrenadeTemplate(const EnemyGrenadeDef& def);

}  // namespace gv
