#pragma once

#include <cstddef>
#include <vector>

#include "player/content/WeaponClass.hpp"
#include "player/content/WeaponDef.hpp"

namespace gv {

// Every gun the player can hold: the rifle and shotgun catalogues and the rocket launcher.
// A weapon's index in its catalogue is its identity everywhere (unlock flags, equipped slots,
// level and daily rewards, the soldier's weapon lists); index 0 of each is the free starter.
//
//   content/weapons/rifles.json, shotguns.json, launcher.json
struct WeaponCatalogue {
  // One catalogue entry: what the arsenal shows beside what the gun does in the hands.
  struct Entry {
    WeaponClass arsenal;
    WeaponDef weapon;
  };

  std::vector<Entry> rifles;    // never empty once loaded
  std::vector<Entry> shotguns;  // never empty once loaded
  WeaponDef launcher;           // one round, reloaded after its shot

  // The entry at `index`, or the starter (index 0) when `index` is outside the catalogue, as a
  // stored slot or a reward from an older catalogue can be. Logs the fallback.
  const Entry& Rifle(int index) const;
  const Entry& Shotgun(int index) const;
};

}  // namespace gv
