#pragma once

#include <cstdint>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Matrix4x4.hpp"
#include "platform/math/Vector2.hpp"
#include "platform/ui/Rect.hpp"

namespace gv {

// A screen-space canvas: the root of a tree of UI objects laid out in reference units and shown
// on the whole screen, scaled by one factor. Canvases draw in ascending `sortingOrder` (then in
// creation order), so the higher one is on top and takes the touches first.
//
// A canvas inside another canvas is laid out and drawn as part of its root canvas; its own
// sorting order is not used.
class Canvas final : public Behaviour {
 public:
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  // blends the width and height ratios by matchWidthOrHeight (logarithmic)
    Expand,              // the smaller ratio: the whole reference area stays on screen
    Shrink,              // the larger ratio: the reference area fills the screen
  };

  Canvas();

  int sortingOrder = 0;
  Vector2 referenceResolution{1920, 1080};  // reference units
  ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height

  // Screen pixels per reference unit; 1 on the headless 1920 x 1080 screen.
  float scaleFactor() const;
  bool isRootCanvas() const;
  // The canvas's own rect: the screen in reference units, centred on the pivot.
  Rect rect() const;
  // Reference units around the canvas's centre to screen pixels.
  Matrix4x4 localToScreenMatrix() const;
  // Creation order, for canvases of equal sorting order.
  uint64_t sequence() const { return sequence_; }
  // Keeps the object's Transform at the screen's centre with the canvas scale, so world
  // positions of UI objects read as screen pixels.
  void ApplyToTransform();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t sequence_;
};

}  // namespace gv
