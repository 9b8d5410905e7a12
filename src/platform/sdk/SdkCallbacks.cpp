#include "platform/sdk/SdkCallbacks.hpp"

#include <algorithm>

namespace gv {
namespace {

// Unscaled time is a sum of frame lengths: allow for the rounding of that sum.
constexpr double kTimeEpsilon = 1e-9;  // seconds

}  // namespace

SdkCallbacks* SdkCallbacks::Get() {
  World* world = World::currentOrNull();
  return world ? &world->module<SdkCallbacks>() : nullptr;
}

void SdkCallbacks::AfterFrames(int frames, std::function<void()> callback) {
  Post(std::max(frames, 1), 0.0, std::move(callback));
}

void SdkCallbacks::AfterRealtime(double seconds, std::function<void()> callback) {
  Post(1, std::max(seconds, 0.0), std::move(callback));
}

void SdkCallbacks::Post(int frames, double seconds, std::function<void()> callback) {
  if (!callback) return;
  const Clock& clock = World::current().clock();
  pending_.push_back({clock.frameCount() + frames, clock.unscaledTime() + seconds, std::move(callback)});
}

void SdkCallbacks::OnFrameStart() {
  const Clock& clock = World::current().clock();
  auto isDue = [&](const Pending& p) {
    return clock.frameCount() >= p.dueFrame && clock.unscaledTime() + kTimeEpsilon >= p.dueRealtime;
  };
  if (std::none_of(pending_.begin(), pending_.end(), isDue)) return;
  // Take the due ones out before running any: a callback may post again, and what it posts waits
  // for a later frame.
  std::vector<std::function<void()>> due;
  std::vector<Pending> waiting;
  for (Pending& p : pending_) {
    if (isDue(p))
      due.push_back(std::move(p.callback));
    else
      waiting.push_back(std::move(p));
  }
  pending_ = std::move(waiting);
  for (auto& callback : due) callback();
}

}  // namespace gv
