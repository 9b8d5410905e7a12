/*
 * Rescales a panel when the screen size differs from the one remembered at the last adjustment.
 */
#include "menus/PanelScalerByScreenWidth.hpp"

#include "menus/MenuRules.hpp"
#include "platform/input/Screen.hpp"

namespace gv {

void PanelScalerByScreenWidth::AdjustPanelScale() {
  // Remembered even without a panel, so Update doesn't call this again every frame.
  width_ = Screen::width();
  height_ = Screen::height();
  if (!targetPanel) return;
  const float scale = PanelScaleForScreen(static_cast<float>(width_), static_cast<float>(height_), referenceWidth,
                                          referenceHeight, minScale, maxScale);
  targetPanel->SetLocalScale(Vector3(scale, scale, 1));
}

void PanelScalerByScreenWidth::Update() {
  if (Screen::width() != width_ || Screen::height() != height_) AdjustPanelScale();
}

}  // namespace gv
