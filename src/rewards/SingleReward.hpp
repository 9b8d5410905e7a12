#pragma once

#include <string>

#include "player/WeaponType.hpp"
#include "rewards/RewardType.hpp"

namespace gv {

// One item of a level's loot box, in the shape content/rewards/level_rewards.json authors it.
struct SingleReward {
  std::string name;  // shown on the weapon reward pop-up
  RewardType type = RewardType::Cash;
  std::string icon;  // sprite name of the slot
  int amount = 0;    // for Cash, Gold, Grenade and Medkit; shown on the slot
  WeaponType weaponType = WeaponType::Rifle;  // for a Weapon: Rifle or Shotgun (RPG gives nothing)
  int WeaponIndex = 0;  // for a Weapon: index in the rifle or shotgun catalogue
};

}  // namespace gv
