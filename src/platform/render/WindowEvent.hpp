#pragma once

#include <string>

namespace gv {

// The keys the desktop front end reacts to by themselves; every other key is Other, and is
// known by its name only (`WindowEvent::keyName`).
enum class WindowKey { Other, Escape, Space, R, G, H, Num1, Num2, F11, F12 };

// One thing that happened to the window, in SDL-free terms. Mouse points are window pixels from
// the top left, as the window system gives them. LowMemory is the system's notice that memory
// runs low.
struct WindowEvent {
  enum class Kind { Quit, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, FocusLost, FocusGained, Resized, LowMemory };
  Kind kind = Kind::Quit;
  WindowKey key = WindowKey::Other;
  // The key's name as bindings know it ("G", "7", "Space", "Escape"), empty for a key that cannot
  // be bound (F11, F12, the arrows ...).
  std::string keyName;
  bool repeat = false;  // a key held down repeats its KeyDown
  float x = 0, y = 0;   // window pixels, (0, 0) top left
};

}  // namespace gv
