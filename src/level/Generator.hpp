#pragma once

#include <string>

#include "level/BreakableObject.hpp"

namespace gv {

// A breakable prop. Breaks into the pooled sparks effect of its tag and is hidden.
class Generator : public BreakableObject {
 public:
  std::string sparksEffectTag;
  bool disableElectricity = true;  // kept for the authored data; nothing reads it

  void Break() override;
};

}  // namespace gv
