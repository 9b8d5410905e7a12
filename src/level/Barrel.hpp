#pragma once

#include <string>

#include "level/BreakableObject.hpp"

namespace gv {

// A breakable prop. Breaks into the pooled explosion effect of its tag and is hidden.
class Barrel : public BreakableObject {
 public:
  std::string explosionEffectTag;

  void Break() override;
};

}  // namespace gv
