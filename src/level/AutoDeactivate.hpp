#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

// Hides `targetObject` `deactivateTime` seconds after its own object was last shown. Hiding the
// object in between stops the wait, so a re-shown object waits the full time again.
class AutoDeactivate : public Behaviour {
 public:
  float deactivateTime = 3;  // seconds of game time; read once, when the component is created
  Handle<GameObject> targetObject;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine HideTargetLater();

  float waitSeconds_ = 3;  // the wait made from deactivateTime at creation
  RoutineId routine_{};
};

}  // namespace gv
