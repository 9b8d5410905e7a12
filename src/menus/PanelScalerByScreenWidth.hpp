#pragma once

#include "platform/core/Core.hpp"

namespace gv {

// Scales a panel authored for a 1080 x 1920 portrait screen to the screen's shape, within
// [minScale, maxScale]: when it becomes active and whenever the screen's size changes.
class PanelScalerByScreenWidth : public Behaviour {
 public:
  Handle<Transform> targetPanel;
  float referenceWidth = 1080;
  float referenceHeight = 1920;
  float minScale = 0.9f;
  float maxScale = 1.1f;

  void AdjustPanelScale();

 protected:
  void OnEnable() override { AdjustPanelScale(); }
  void Update() override;

 private:
  int width_ = -1, height_ = -1;  // the screen the scale was made for
};

}  // namespace gv
