#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// The bridge of every rewarded ad: the game asks through RewardedVideo and the reward comes back
// through the callback it gave. The first controller becomes `Instance` and is kept across scene
// loads; a later one destroys its own object.
class Controller : public Behaviour {
 public:
  static inline Handle<Controller> Instance;

  // The pending result of the latest request. A grant runs it once and clears it, so a second
  // grant (or a late one) can never pay twice.
  std::function<void(bool)> customActionVideo;

  // Shows a rewarded ad. `result(true)` runs on a later frame, on the main thread, once the reward
  // is granted; never inside this call, and never when no ad can be shown. A second request before
  // the first is granted replaces its callback. The result may come seconds later, after a scene
  // load: capture handles, not raw pointers, of objects that may be gone by then.
  static void RewardedVideo(std::function<void(bool)> result, const std::string& placement);

  // The ad network's answer: runs the pending result with `granted`, once.
  static void ActionVideo(bool granted);

 protected:
  void Awake() override;
};

}  // namespace gv
