#pragma once

#include <string>
#include <vector>

namespace gv {

// One ad offer of the shop (`ShopItemOption`): `quantity` of cash or gold once `adRequirement`
// rewarded ads have been watched for it. `name` is the offer's object name, used in its ad
// placement and its button's name. An `itemType` other than "cash" or "gold" pays nothing.
struct ShopItemOption {
  std::string name;
  std::string itemType;
  int quantity = 0;
  int adRequirement = 1;
};

// content/menus/shop.json: the shop's offers and its two free ladders (one claim an ad, each claim
// paying the next step, a rest after the last step).
struct ShopDef {
  std::vector<ShopItemOption> offers;
  std::vector<int> cashRewards{750, 1000, 1500, 2500};
  float cashCooldownHours = 12;
  std::vector<int> goldRewards{5, 10, 15, 30};
  float goldCooldownHours = 12;
  float coinSoundCooldown = 0.05f;  // seconds between two coin sounds
};

}  // namespace gv
