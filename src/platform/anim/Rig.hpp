#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// The weight of a character's whole aim and IK rig as a plain value: 0 lets the animation alone
// pose the figure (death, cut scenes). The renderer reads it; nothing is computed here.
class Rig final : public Behaviour {
 public:
  float weight = 1;  // 0..1
};

}  // namespace gv
