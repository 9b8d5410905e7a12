#pragma once

#include "enemies/EnemyWeaponBase.hpp"

namespace gv {

// One bullet a shot.
class EnemySniper : public EnemyWeaponBase {
 protected:
  void Shoot() override;
};

}  // namespace gv
