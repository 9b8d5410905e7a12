#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// The bridge of every rewarded ad: the game asks through RewardedVideo and the reward comes back
// through the callback it gave. The first controller becomes `Instance` and is kept across scene
// loads; a later one destroys its own object.
class Controller : public Behaviour {
 public:
  static inline Handle<Controller> Instance;
  // The preference that keeps the placement of the latest rewarded request.
  static constexpr std::string_view kRewardedAdPlacementKey = "RewardedAdPlacement";

  // The pending result of the latest request. A grant runs it once and clears it, so a second
  // grant (or a late one) can never pay twice.
  std::function<void(bool)> customActionVideo;
  // The pending "no reward" signal of the latest request (see RewardedVideo); runs at most once.
  std::function<void()> customNoRewardVideo;

  // Shows a rewarded ad. `result(true)` runs on a later frame, on the main thread, once the reward
  // is granted; never inside this call, and never when no ad can be shown. A second request before
  // the first is granted replaces its callback. The result may come seconds later, after a scene
  // load: capture handles, not raw pointers, of objects that may be gone by then.
  //
  // `noReward`, when given, runs once on a later frame when this request will pay nothing: no ad
  // could be shown (no fill, no controller), the ad closed without its reward, or a later request
  // took its place. `result` keeps its meaning, so a caller that ignores `noReward` sees what it
  // always saw; one that disabled a button while it waits gets it back on either answer.
  static void RewardedVideo(std::function<void(bool)> result, const std::string& placement,
                            std::function<void()> noReward = {});

  // The ad networks' answer: a grant runs the pending result with true, once; no grant (the ad
  // closed before its reward) runs the pending no-reward signal. Either clears both, so a second
  // answer for the same request does nothing. Traced as `adResult`.
  static void ActionVideo(bool granted);
  // The ad network could show no ad for the pending request: its no-reward signal runs, once.
  static void NoVideo();

 protected:
  void Awake() override;

 private:
  std::string pendingPlacement_;
};

}  // namespace gv
