#pragma once

#include <string>

#include "platform/content/ContentError.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {

// The rules the authored UI layouts must keep beyond the form of their nodes, each a fault that
// would leave the player stuck: a privacy notice that cannot be accepted, a splash with no way
// on, a sensitivity slider that can stop the crosshair. Each error names the node's JSON pointer.
struct LayoutRules {
  // content/ui/splash.json: the notice PPScreen with an active, interactable button
  // AcceptButton in it, and the LoadingScreen that takes the game on to the menu.
  static ContentErrors CheckSplash(const UiNode& splash, const std::string& file);
  // content/ui/gunvale_controller.json: SensitivitySlider, where there is one, keeps the touch
  // sensitivity above 0 over its whole range.
  // Its HUD's texts (under HUDCanvas) keep at least kMinHudFontSize, so none shrinks below
  // 18 pixels in a 1280 x 720 window.
  static ContentErrors CheckController(const UiNode& controller, const std::string& file);
  static constexpr int kMinHudFontSize = 27;  // reference units: 18 pixels at 720 / 1080
};

}  // namespace gv
