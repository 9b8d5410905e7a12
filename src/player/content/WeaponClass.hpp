#pragma once

#include <string>

#include "player/content/WeaponProperties.hpp"

namespace gv {

// A weapon as the arsenal sells and shows it. `Price` is text because it means different
// things by unlock kind: cash or gold price (a whole number), the level that unlocks it, or the
// label shown on an ad unlock. When several kinds are set, the first of cash, gold, progression
// applies; none of them means an ad unlock.
struct WeaponClass {
  std::string Name;  // display name, also sent in analytics
  std::string Price;
  bool unlockedbyAD = false;
  bool unlockedbyCash = false;
  bool unlockedbyGold = false;
  bool UnlockOnProgression = false;
  WeaponProperties weaponProperties;
  std::string ShootSound;    // clip name of its shot, for the arsenal's side (not played there)
  std::string WeaponSprite;  // icon name for the weapon-unlocked notice
  std::string WeaponObject;  // model name shown while the weapon is selected
  // How its picture sits on the weapon-unlocked notice: anchored position and size (reference
  // units) and turn (degrees about the screen axis, counter-clockwise).
  struct IconSettings {
    float x = 0, y = 0;
    float width = 360, height = 150;
    float rotation = 0;
  } icon;
};

}  // namespace gv
