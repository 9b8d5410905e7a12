#pragma once

#include <string_view>

namespace gv {

// What one item of a level's loot box pays. Content names the members as written here.
enum class RewardType { Cash = 0, Weapon = 1, Grenade = 2, Gold = 3, Medkit = 4 };

// The member's name, as content writes it and as the inventory log line shows it.
constexpr std::string_view RewardTypeName(RewardType type) {
  switch (type) {
    case RewardType::Cash: return "Cash";
    case RewardType::Weapon: return "Weapon";
    case RewardType::Grenade: return "Grenade";
    case RewardType::Gold: return "Gold";
    case RewardType::Medkit: return "Medkit";
  }
  return "Cash";
}

}  // namespace gv
