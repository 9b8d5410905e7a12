#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.hpp"

namespace gv {

// The spin wheel as authored (content/menus/spin_wheel.json): what the wheel's controller is
// built from. Sector i of the wheel holds rewards[i].
struct SpinWheelDef {
  static constexpr int kSectors = 8;  // 45 degrees each

  struct Reward {
    std::string rewardName;  // "CASH", "GOLD", "GRENADE" and "AIRSTRIKE" pay; shown in the pop-up
    std::string icon;        // sprite name of the pop-up's icon
    int amount = 0;
    Color color = Color::white;  // the sector's chip and the pop-up's icon
  };

  std::vector<Reward> rewards;
  int fullSpins = 4;               // whole turns added to every spin
  float autoDisableDelay = 2.5f;   // seconds the reward pop-up stays
  int maxSpinsPerCycle = 1;        // free spins per cycle
  float cooldownHours = 8;         // cycle length
};

}  // namespace gv
