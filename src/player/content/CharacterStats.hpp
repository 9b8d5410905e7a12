#pragma once

#include <string>

#include "platform/math/Color.hpp"

namespace gv {

// The colours a character's soldier is drawn in, in the menu's profile panel and in a level alike.
// The defaults are the soldier's plain olive.
struct CharacterLook {
  Color clothes{0.33f, 0.38f, 0.25f, 1};
  Color gear{0.22f, 0.2f, 0.17f, 1};  // vest, pack and boots
  Color skin{0.86f, 0.67f, 0.52f, 1};
  Color headgear{0.33f, 0.38f, 0.25f, 1};
};

// One playable character of content/player/characters.json: its fixed data. The statistics are
// shown and upgraded in the profile panel; play reads only the look.
struct CharacterStats {
  static constexpr int kMaxStatistic = 100;
  static constexpr int kDefaultMaxUpgradeLevel = 80;

  std::string characterName;
  std::string characterIcon;  // a sprite name of the list entry
  int baseHealth = 0, baseStamina = 0, baseSpeed = 0, baseAccuracy = 0;  // 0..100
  int MaxUpgradeLevel = kDefaultMaxUpgradeLevel;  // upgrades the profile panel offers
  CharacterLook look;
};

}  // namespace gv
