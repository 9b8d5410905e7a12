#pragma once

#include <vector>

namespace gv {

// Chooses the fraction of the window's size the 3D scene is drawn at, from the frame times it is
// handed: down while the mean frame over the last half second misses the target (as many steps
// at once as the pixel count says a far miss needs), one
// step up only when that mean, grown by the extra pixels of the larger step, still leaves a clear
// margin under the target (so it does not flicker between two steps). The first frames at a new
// scale (and after a reset) are not measured: software GL compiles its shaders for a framebuffer
// on first use, and that hitch would otherwise push the scale further down. Pure: no clock, no GL.
class RenderScaleController {
 public:
  static constexpr float kSteps[] = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
  static constexpr double kTargetFrameSeconds = 1.0 / 30.0;
  static constexpr double kWindowSeconds = 0.5;      // frames averaged before each decision
  static constexpr double kStepUpMargin = 0.8;       // of the target, for the predicted larger frame
  static constexpr double kSettleSeconds = 0.25;     // of frames left out after a change or a reset

  // Adapts from full resolution.
  RenderScaleController() = default;
  // Always `pinnedScale` (clamped to 0.25 .. 1): the frame times are ignored.
  static RenderScaleController Pinned(float pinnedScale);

  // The largest scale it may choose (the graphics quality's): adapting goes no higher, and a
  // scale above it drops to it at once. A pinned scale ignores it.
  void SetCeiling(float ceiling);
  float ceiling() const { return kSteps[minStep_]; }

  // One frame of `seconds` (wall clock); returns the scale for the next frame.
  float AddFrame(double seconds);
  // Forgets the frames so far and lets the next ones settle (after a scene load, whose long frame
  // says nothing of drawing).
  void Reset();

  float scale() const { return pinned_ ? pinnedScale_ : kSteps[step_]; }
  bool pinned() const { return pinned_; }

 private:
  // True when the step changed.
  bool Decide(double meanSeconds);
  void ClearWindow();

  bool pinned_ = false;
  float pinnedScale_ = 1;
  int step_ = 0;     // into kSteps
  int minStep_ = 0;  // the ceiling's step
  double settleLeftSeconds_ = kSettleSeconds;
  double windowSeconds_ = 0;
  int windowFrames_ = 0;
};

}  // namespace gv
