#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// Turns its object about the vertical axis only, to face a target; bound by the scene.
class LookAtTargetY : public Behaviour {
 public:
  Handle<Transform> target;

  // Faces the target horizontally (the height difference is ignored); nothing when the target is
  // unset or straight above or below.
  void LookAtTargetYAxis();
};

}  // namespace gv
