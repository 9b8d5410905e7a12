#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// The aim and IK weights of a character's rig as plain values: game code writes them, the
// renderer may read them to pose the simple shapes. Nothing is computed here.
class RigWeights final : public Behaviour {
 public:
  float rigWeight = 1;        // 0..1, the whole rig (0 in death and cut scenes)
  float twoBoneIKWeight = 1;  // 0..1, the left hand held on the weapon's grip
  float multiAimWeight = 0;   // 0..1, the upper body and right hand aimed at the target
};

}  // namespace gv
