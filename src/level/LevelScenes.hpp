#pragma once

#include <cstddef>
#include <functional>

#include "platform/core/InterfaceHandle.hpp"

namespace gv {

class LevelMenus;
class ObjectIndex;

// The builders of the gameplay scenes: the four environment scenes (static geometry and the 36
// level objects, one shown by the environment loader) and the shared controller scene added on
// top of them (HUD, panels, the controller and the stand-ins of the later parts).
struct LevelScenes {
  static constexpr const char* kController = "Gunvale Controller";
  static void BuildEnvironment(size_t band);
  static void BuildController();
  // Builds the menus' panels of the controller scene from its layout (the loading panel, the
  // settings panel, the rate-us prompt, the vibration controller) and gives what the controller
  // asks of them. The menus sit above the level, so the registry of the scenes sets it; unset, the
  // controller scene has none.
  static inline std::function<InterfaceHandle<LevelMenus>(const ObjectIndex& ui)> addMenuPanels;
};

}  // namespace gv
