/*
 * Each call to Shoot fires one bullet through FireOneBullet.
 */
#include "enemies/EnemyAssaultRifle.hpp"

namespace gv {

void EnemyAssaultRifle::Shoot() { FireOneBullet(); }

}  // namespace gv
