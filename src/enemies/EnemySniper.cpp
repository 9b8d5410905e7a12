/*
 * Fires a single bullet through the base class's shared routine.
 */
#include "enemies/EnemySniper.hpp"

namespace gv {

void EnemySniper::Shoot() { FireOneBullet(); }

}  // namespace gv
