#pragma once

#include "platform/render/WindowEvent.hpp"

namespace gv {

// The desktop player's keys, while a level is loaded: Esc pauses and resumes, Space holds the aim
// (the aim action itself, so the mouse stays finger 0 on the crosshair), R reloads, G throws a
// grenade (as the grenade button does, while it is shown), 1 and 2 switch weapons. Losing focus pauses a level like the pause button, without its ad request and
// analytics event. In the menu Esc presses the top panel's back or close button (none on the main
// page). Elsewhere every key does nothing.
class DesktopShortcuts {
 public:
  void OnKey(WindowKey key, bool down, bool repeat);
  // True when it paused the level.
  bool OnFocusLost();

 private:
  bool aimHeld_ = false;
};

}  // namespace gv
