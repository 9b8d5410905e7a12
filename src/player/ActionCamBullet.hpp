#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Log.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class EnemyHitDetection;

// Stand-in for the final kill's action camera: the call the weapon makes. The camera comes with the
// cinematic cameras; until then no scene has one, so the last kill deals its normal damage.
class ActionCamBullet : public Behaviour {
 public:
  void ActivateActionCam(Vector3, EnemyHitDetection*) {
    Log::Once("ActionCamBullet.ActivateActionCam", "ActionCamBullet.ActivateActionCam: the action camera is not built yet");
  }
};

}  // namespace gv
