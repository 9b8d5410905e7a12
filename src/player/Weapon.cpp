#include "player/Weapon.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void Weapon::ReloadWeapon() {
  Log::Once("Weapon.ReloadWeapon", "Weapon.ReloadWeapon: reloading is not built yet");
}

void Weapon::CancelReload() { isReloading = false; }

void Weapon::ChangeWeaponPlacement(bool) {
  Log::Once("Weapon.ChangeWeaponPlacement", "Weapon.ChangeWeaponPlacement: the launcher's placements are not built yet");
}

void Weapon::ActivateLeftHandMag() {
  Log::Once("Weapon.ActivateLeftHandMag", "Weapon.ActivateLeftHandMag: magazines are not built yet");
}

}  // namespace gv
