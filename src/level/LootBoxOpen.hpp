#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Stand-in for the loot box of the reward screen: the level start only tells it whether it may
// play its sounds yet. Its animation events and rewards come with the briefcase rewards.
class LootBoxOpen : public Behaviour {
 public:
  bool canPlaySoundsNow = false;
};

}  // namespace gv
