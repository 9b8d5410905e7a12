/*
 * Advances game and real time once per frame, hands out fixed steps from an accumulator and
 * settles which time scale is in force. Scale changes all go through Apply, which keeps the last
 * scale written apart from the one in force, so that holds can mask it. The Time functions forward
 * to the current world's clock and so need a World to exist.
 */
#include "platform/core/Time.hpp"

#include <algorithm>

#include "platform/core/Trace.hpp"
#include "platform/core/World.hpp"

namespace gv {

void Clock::BeginFrame(double unscaledDelta) {
  unscaledDelta = std::max(0.0, unscaledDelta);
  ++frameCount_;
  unscaledDelta_ = unscaledDelta;
  unscaledTime_ += unscaledDelta;
  // Only game time is capped: a 0.5 s stall at scale 1 adds 1/3 s here but 0.5 s to unscaledTime_.
  deltaTime_ = std::min(unscaledDelta, kMaxFrameDelta) * timeScale_;
  time_ += deltaTime_;
  fixedAccumulator_ += deltaTime_;
}

bool Clock::NextFixedStep() {
  // A little slack so that 0.02 s frames give exactly one step despite rounding.
  if (fixedAccumulator_ + 1e-9 < kFixedStep) {
    inFixedStep_ = false;
    return false;
  }
  // The remainder carries over: 0.05 s accumulated gives two steps and leaves 0.01 s for the next
  // frame.
  fixedAccumulator_ -= kFixedStep;
  fixedTime_ += kFixedStep;
  inFixedStep_ = true;
  return true;
}

void Clock::Apply(float scale) {
  keptScale_ = std::max(0.0f, scale);
  scale = holds_ > 0 ? 0.0f : keptScale_;
  // Under a hold a write changes keptScale_ alone, and nothing is traced.
  if (scale == timeScale_) return;
  timeScale_ = scale;
  Trace::Record({{"kind", "timescale"}, {"value", scale}});
}

void Clock::SetTimeScale(float scale) {
  paused_ = false;
  Apply(scale);
}

void Clock::Pause() {
  paused_ = true;
  Apply(0);
}

void Clock::SetSlowMotion(float scale) {
  if (!paused_) Apply(scale);
}

void Clock::EndSlowMotion() {
  // Dropped while paused, but under a hold alone the 1 is kept for the release.
  if (!paused_) Apply(1);
}

void Clock::HoldPause() {
  ++holds_;
  Apply(keptScale_);
}

void Clock::ReleasePause() {
  // An unmatched release is ignored, so the count never goes negative.
  if (holds_ == 0) return;
  --holds_;
  Apply(keptScale_);
}

float Time::time() { return static_cast<float>(World::current().clock().time()); }
float Time::deltaTime() { return static_cast<float>(World::current().clock().deltaTime()); }
float Time::unscaledTime() { return static_cast<float>(World::current().clock().unscaledTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(World::current().clock().unscaledDeltaTime()); }
float Time::timeScale() { return World::current().clock().timeScale(); }
int64_t Time::frameCount() { return World::current().clock().frameCount(); }
bool Time::paused() { return World::current().clock().paused(); }
void Time::SetTimeScale(float scale) { World::current().clock().SetTimeScale(scale); }
void Time::Pause() { World::current().clock().Pause(); }
void Time::SetSlowMotion(float scale) { World::current().clock().SetSlowMotion(scale); }
void Time::EndSlowMotion() { World::current().clock().EndSlowMotion(); }
void Time::HoldPause() { World::current().clock().HoldPause(); }
void Time::ReleasePause() { World::current().clock().ReleasePause(); }

}  // namespace gv
