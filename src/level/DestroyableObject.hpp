#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/RaycastHit.hpp"

namespace gv {

// Stand-in for an exploding barrel: the call a shot makes on it. The barrels come with the
// destructible props.
class DestroyableObject : public Behaviour {
 public:
  void PlayBarrelDamage(const RaycastHit&) {
    Log::Once("DestroyableObject.PlayBarrelDamage", "DestroyableObject.PlayBarrelDamage: barrels are not built yet");
  }
};

}  // namespace gv
