#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class GameplayHandler;

// Points now and then at the grenade and airstrike buttons of an ordinary level, so that players
// notice them: from global level 1 a pointer over the grenade button shows for 5 s after every
// 15 s; from global level 5 the airstrike button's pointer takes turns with it. The tutorial
// (global level 0) shows neither. The waits run on game time.
class ButtonIndicatorManager : public Behaviour {
 public:
  static constexpr double waitForSeconds15 = 15;  // hidden, before each pointer shows
  static constexpr double waitForSeconds5 = 5;    // shown
  static constexpr int kGrenadeFromLevel = 1;     // global levels above 0
  static constexpr int kAirstrikeFromLevel = 5;   // global levels above 4

  Handle<GameObject> GrenadeButtonIndicator;
  Handle<GameObject> AirstrikeButtonIndicator;
  Handle<GameplayHandler> gameplayHandler;
  bool canShowGrenadeIndicator = false;
  bool canShowAirstrikeIndicator = false;

  Routine IndicatorLoop();

 protected:
  void Start() override;

 private:
  Routine Point(Handle<GameObject> indicator);
};

}  // namespace gv
