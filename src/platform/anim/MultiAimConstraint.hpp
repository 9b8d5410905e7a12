#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// Turns a chain of bones (the spine, the right hand) toward a target, by `weight`. A plain value
// the game writes and the renderer reads to pose the figure.
class MultiAimConstraint final : public Behaviour {
 public:
  float weight = 0;  // 0..1
  Handle<Transform> target;
};

}  // namespace gv
