#pragma once

#include "enemies/EnemyWeaponBase.hpp"

namespace gv {

// A spread of pellets a shot, each with its own stray.
class EnemyShotgun : public EnemyWeaponBase, public EnemyShotgunProfile {
 protected:
  void Shoot() override;
};

}  // namespace gv
