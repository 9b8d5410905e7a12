#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Log.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// Stand-in for a breakable prop: what a shot or a blast reads and calls on it. The props come
// with the destructible props; TakeDamage is virtual so that a test prop can stand in for them.
class BreakableObject : public Behaviour {
 public:
  bool isBroken = false;
  virtual void TakeDamage(float, Vector3, bool) {
    Log::Once("BreakableObject.TakeDamage", "BreakableObject.TakeDamage: breakable props are not built yet");
  }
};

}  // namespace gv
