#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// The reward calendar of the menu, so far only what the missions screen asks of it: whether a
// day's reward can be claimed now. It answers no until the calendar is built.
class DailyRewardManager : public Behaviour {
 public:
  bool CanClaimToday() const { return false; }
};

}  // namespace gv
