#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// Holds a limb's end (the left hand) on a target with a hint for the bend, by `weight`. A plain
// value the game writes and the renderer reads to pose the figure.
class TwoBoneIKConstraint final : public Behaviour {
 public:
  float weight = 1;  // 0..1
  Handle<Transform> target;
  Handle<Transform> hint;
};

}  // namespace gv
