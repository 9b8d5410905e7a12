#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"

namespace gv {

// The enemy's taunts before a reload, as far as the weapons call them. Taunts come with the enemy
// voice; until then no taunt starts (false: the caller goes on at once) and the call is logged once.
class EnemyTauntManager : public Behaviour {
 public:
  // Starts a taunt and calls `onComplete` when it ends; false when none starts.
  bool TryPlayTaunt(std::function<void()> onComplete);
};

}  // namespace gv
