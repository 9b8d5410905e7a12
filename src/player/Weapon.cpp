#include "player/Weapon.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void Weapon::ReloadWeapon() {
  Log::Once("Weapon.ReloadWeapon", "Weapon.ReloadWeapon: reloading is not built yet");
}

}  // namespace gv
