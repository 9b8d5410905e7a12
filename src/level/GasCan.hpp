#pragma once

#include <string>

#include "level/BreakableObject.hpp"

namespace gv {

// A breakable prop that bursts into the pooled fire effect of its tag, which burns for
// fireDuration seconds after the can itself is gone.
class GasCan : public BreakableObject {
 public:
  std::string fireEffectTag;
  float fireDuration = 5;  // seconds of game time

  void Break() override;
};

}  // namespace gv
