#include "platform/render/RenderScaleController.hpp"

#include <algorithm>
#include <iterator>

namespace gv {

namespace {
constexpr int kStepCount = static_cast<int>(std::size(RenderScaleController::kSteps));
constexpr float kMinPinnedScale = 0.25f;
}  // namespace

RenderScaleController RenderScaleController::Pinned(float pinnedScale) {
  RenderScaleController c;
  c.pinned_ = true;
  // NaN compares false both ways: full resolution rather than an empty framebuffer.
  c.pinnedScale_ = pinnedScale >= kMinPinnedScale ? std::min(pinnedScale, 1.0f)
                   : pinnedScale < kMinPinnedScale ? kMinPinnedScale
                                                   : 1.0f;
  return c;
}

void RenderScaleController::SetCeiling(float ceiling) {
  int step = 0;
  while (step + 1 < kStepCount && kSteps[step] > ceiling + 1e-6f) ++step;
  if (step == minStep_) return;
  minStep_ = step;
  if (step_ < minStep_) {
    step_ = minStep_;
    Reset();
  }
}

float RenderScaleController::AddFrame(double seconds) {
  if (pinned_) return pinnedScale_;
  if (!(seconds >= 0)) return scale();  // a clock that went backwards says nothing
  if (settleLeftSeconds_ > 0) {
    settleLeftSeconds_ -= seconds;
    return scale();
  }
  windowSeconds_ += seconds;
  ++windowFrames_;
  if (windowSeconds_ >= kWindowSeconds) {
    const bool changed = Decide(windowSeconds_ / windowFrames_);
    // The next decision sees only frames drawn at the current scale, past their first ones.
    if (changed)
      Reset();
    else
      ClearWindow();
  }
  return scale();
}

bool RenderScaleController::Decide(double meanSeconds) {
  const int before = step_;
  if (meanSeconds > kTargetFrameSeconds) {
    // At least one step; more at once while even the smaller step, predicted by its pixel count,
    // would miss: the frame's fixed costs do not shrink, so the prediction never goes too far.
    const double pixels = static_cast<double>(kSteps[step_]) * kSteps[step_];
    step_ = std::min(step_ + 1, kStepCount - 1);
    while (step_ + 1 < kStepCount &&
           meanSeconds * kSteps[step_] * kSteps[step_] / pixels > kTargetFrameSeconds)
      ++step_;
  } else if (step_ > minStep_) {
    // The 3D passes cost about their pixel count: the frame at the larger step, predicted.
    const double growth = static_cast<double>(kSteps[step_ - 1]) / kSteps[step_];
    if (meanSeconds * growth * growth < kTargetFrameSeconds * kStepUpMargin) --step_;
  }
  return step_ != before;
}

void RenderScaleController::ClearWindow() {
  windowSeconds_ = 0;
  windowFrames_ = 0;
}

void RenderScaleController::Reset() {
  ClearWindow();
  settleLeftSeconds_ = kSettleSeconds;
}

}  // namespace gv
