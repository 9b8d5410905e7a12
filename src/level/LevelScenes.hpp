#pragma once

#include <cstddef>

namespace gv {

// The builders of the gameplay scenes: the four environment scenes (static geometry and the 36
// level objects, one shown by the environment loader) and the shared controller scene added on
// top of them (HUD, panels, the controller and the stand-ins of the later parts).
struct LevelScenes {
  static constexpr const char* kController = "Gunvale Controller";
  static void BuildEnvironment(size_t band);
  static void BuildController();
};

}  // namespace gv
