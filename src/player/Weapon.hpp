#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Stand-in for the player's weapon: the magazine size the HUD shows and the reload the HUD's
// reload button asks for. Firing, recoil and reloading itself come with the weapons.
class Weapon : public Behaviour {
 public:
  int maxAmmo = 0;  // rounds in a magazine; 0 until the weapons exist
  bool isReloading = false;

  void ReloadWeapon();  // inert
};

}  // namespace gv
