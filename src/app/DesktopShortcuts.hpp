#pragma once

#include <string_view>

#include "app/GameActions.hpp"
#include "platform/render/WindowEvent.hpp"

namespace gv {

// The desktop player's keys. While a level is loaded each key does the action it is bound to
// (ControlBindings; by default Esc pauses and resumes, Space holds the aim (the aim action
// itself, so the mouse stays finger 0 on the crosshair), R reloads, G throws a grenade, H uses a
// medkit, F calls the airstrike, 1 and 2 switch weapons). Losing focus pauses a level like the
// pause button, without its ad request and analytics event. In the menu Esc presses the top
// panel's back or close button (none on the main page), and while the controls panel waits for a
// key the next key is its new binding (Esc gives up). Elsewhere every key does nothing.
class DesktopShortcuts {
 public:
  // `key` by the name ControlBindings knows keys by ("G", "Space", "Escape").
  void OnKey(std::string_view key, bool down, bool repeat);
  void OnKey(WindowKey key, bool down, bool repeat);
  // True when it paused the level.
  bool OnFocusLost();

 private:
  GameActions actions_;
};

}  // namespace gv
