#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Stand-in for the rate-us prompt: the victory flow's check asks it, and it never prompts until the
// review service exists.
class RateUsPopUp : public Behaviour {
 public:
  void CallFromGameplay();  // inert
};

}  // namespace gv
