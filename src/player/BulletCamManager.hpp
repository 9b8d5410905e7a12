#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// Stand-in for the rocket's bullet camera: the flag the soldier's aim reads and the call the
// launcher makes. The camera itself comes with the cinematic cameras; until then no scene has one.
class BulletCamManager : public Behaviour {
 public:
  static inline Handle<BulletCamManager> Instance;
  bool ActionCamActivated = false;  // a bullet camera sequence is running
  void StartBulletCam(Transform*, Transform*, bool) {
    Log::Once("BulletCamManager.StartBulletCam", "BulletCamManager.StartBulletCam: the bullet camera is not built yet");
  }
};

}  // namespace gv
