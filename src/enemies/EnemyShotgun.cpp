/*
 * Fires one bullet per pellet, all for a single round of ammunition.
 */
#include "enemies/EnemyShotgun.hpp"

namespace gv {

void EnemyShotgun::Shoot() {
  for (int i = 0; i < pellets; ++i) FireOneBullet();
}

}  // namespace gv
