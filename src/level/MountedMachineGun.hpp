#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Log.hpp"

namespace gv {

// Stand-in for the enemy vehicle's mounted gun: the call its route follower makes when it stops,
// and the blast of an airstrike missile. The gun itself comes with the mounted machine gun.
class MountedMachineGun : public Behaviour {
 public:
  void StartFiring() {
    Log::Once("MountedMachineGun.StartFiring", "MountedMachineGun.StartFiring: the mounted gun is not built yet");
  }
  void DestroyPickp() {
    Log::Once("MountedMachineGun.DestroyPickp", "MountedMachineGun.DestroyPickp: the mounted gun is not built yet");
  }
};

}  // namespace gv
