#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Spins its object every frame. The speeds are per frame, as authored, so the spin follows the
// frame rate.
class rotateAroundLoop : public Behaviour {
 public:
  float SpeedX = 0, SpeedY = 0, SpeedZ = 0;  // degrees per frame about the local axes

 protected:
  void Update() override;
};

}  // namespace gv
