#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// Stand-in for the rocket's bullet camera: the flag the soldier's aim reads. The camera itself
// comes with the cinematic cameras.
class BulletCamManager : public Behaviour {
 public:
  static inline Handle<BulletCamManager> Instance;
  bool ActionCamActivated = false;  // a bullet camera sequence is running
};

}  // namespace gv
