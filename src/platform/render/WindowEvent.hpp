#pragma once

namespace gv {

// The keys the desktop front end reacts to; every other key is Other.
enum class WindowKey { Other, Escape, Space, R, G, H, Num1, Num2, F11, F12 };

// One thing that happened to the window, in SDL-free terms. Mouse points are window pixels from
// the top left, as the window system gives them. LowMemory is the system's notice that memory
// runs low.
struct WindowEvent {
  enum class Kind { Quit, MouseDown, MouseUp, MouseMove, KeyDown, KeyUp, FocusLost, FocusGained, Resized, LowMemory };
  Kind kind = Kind::Quit;
  WindowKey key = WindowKey::Other;
  bool repeat = false;  // a key held down repeats its KeyDown
  float x = 0, y = 0;   // window pixels, (0, 0) top left
};

}  // namespace gv
