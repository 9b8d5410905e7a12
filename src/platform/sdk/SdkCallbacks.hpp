#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/World.hpp"

namespace gv {

// The queue through which every SDK stand-in answers: a callback is never run inside the request
// that caused it, but at the start of a later frame on the main thread (the module's OnFrameStart,
// before any Start or Update), as the real SDKs' callbacks are handed to the main thread. Due
// callbacks run in the order they were posted; one posted while the queue is being delivered
// waits for a later frame. The queue belongs to the world: callbacks of a world that ends are
// dropped with it.
class SdkCallbacks final : public WorldModule {
 public:
  // The current world's queue, or null when no world exists (the callback cannot be delivered).
  static SdkCallbacks* Get();

  // Runs `callback` at the start of the frame `frames` (at least 1) after this one.
  void AfterFrames(int frames, std::function<void()> callback);
  // Runs `callback` at the start of the first later frame at which `seconds` of the unscaled
  // clock have passed.
  void AfterRealtime(double seconds, std::function<void()> callback);

  size_t pendingCount() const { return pending_.size(); }

  void OnFrameStart() override;

 private:
  struct Pending {
    int64_t dueFrame;
    double dueRealtime;  // seconds of the unscaled clock
    std::function<void()> callback;
  };
  void Post(int frames, double seconds, std::function<void()> callback);

  std::vector<Pending> pending_;  // in posting order
};

}  // namespace gv
