#include "player/Weapon.hpp"

#include "platform/core/Log.hpp"
#include "player/CharacterActions.hpp"

namespace gv {

void Weapon::ReloadWeapon() {
  Log::Once("Weapon.ReloadWeapon", "Weapon.ReloadWeapon: reloading is not built yet");
}

void Weapon::CancelReload() {
  isReloading = false;
  AddDelayAfterReloadForChangingWeapon = false;
}

namespace {
void PlaceOn(Transform* moved, const Transform* onto) {
  if (!moved || !onto) return;
  moved->SetPosition(onto->position());
  moved->SetRotation(onto->rotation());
}
}  // namespace

GameObject* Weapon::DropLauncher() const {
  if (!RPGToDrop) return nullptr;
  GameObject* dropped = RPGToDrop();
  if (dropped) PlaceOn(dropped->transform(), transform());
  return dropped;
}

void Weapon::ChangeLeftHandPositions() {
  CharacterActions* soldier = characterActions;
  if (!soldier) return;
  PlaceOn(soldier->LeftHandRig, LeftHandPos);
  PlaceOn(soldier->LeftHintRig, LeftHintPos);
}

void Weapon::ChangeWeaponPlacement(bool) {
  Log::Once("Weapon.ChangeWeaponPlacement", "Weapon.ChangeWeaponPlacement: the launcher's placements are not built yet");
}

void Weapon::ActivateLeftHandMag() {
  Log::Once("Weapon.ActivateLeftHandMag", "Weapon.ActivateLeftHandMag: magazines are not built yet");
}

}  // namespace gv
