#pragma once

#include "progress/ControlBindings.hpp"

namespace gv {

// The play actions a desktop key or a pad button is bound to, done as the HUD's buttons do them,
// while a level is loaded: the aim is held between press and release; pausing toggles the pause
// panel (from where the pause button shows); everything else waits behind the pause panel and
// acts only where its HUD button is shown (the grenade, the medkit, the airstrike not locked).
// Each source of presses (the keyboard, the pad) has its own, so each holds its own aim.
class GameActions {
 public:
  void Press(ControlAction action);
  void Release(ControlAction action);
  // Lets a held aim go (the window lost focus, the pad went away).
  void LetGo();
  bool aimHeld() const { return aimHeld_; }

 private:
  bool aimHeld_ = false;
};

}  // namespace gv
