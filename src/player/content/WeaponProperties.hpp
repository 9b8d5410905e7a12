#pragma once

namespace gv {

// The three stat bars of a weapon in the arsenal, each the fill of its bar (0..1). Shown as
// authored: the arsenal draws them, nothing in a level reads them.
struct WeaponProperties {
  float Damage = 0;
  float FireRate = 0;
  float Ammo = 0;
};

}  // namespace gv
