#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Log.hpp"

namespace gv {

// Stand-in for a tutorial dummy target: what a shot reads and calls on it. The targets come with
// the tutorial.
class DummyTarget : public Behaviour {
 public:
  float DamageToGetFromGrenade = 0;  // health points a hit takes
  void DealDamage(float) {
    Log::Once("DummyTarget.DealDamage", "DummyTarget.DealDamage: tutorial targets are not built yet");
  }
};

}  // namespace gv
