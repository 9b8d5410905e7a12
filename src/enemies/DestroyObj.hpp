#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Destroys its object once `timer` seconds of game time have run out.
class DestroyObj : public Behaviour {
 public:
  float timer = 0.5f;  // seconds left

 protected:
  void Update() override;
};

}  // namespace gv
