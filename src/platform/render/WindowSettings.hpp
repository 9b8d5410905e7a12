#pragma once

#include <string>

namespace gv {

// How the desktop window opens.
struct WindowSettings {
  int width = 1280;         // pixels, of the windowed size
  int height = 720;         // pixels
  bool fullscreen = false;  // the desktop's own resolution, no mode change
  bool vsync = true;
  std::string title = "Gunvale";
};

}  // namespace gv
