#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// The second ad network's adapter: here, the app-open ad. It asks for one when it starts and again
// after each one closes, unless GlobalConstant::ShowAppOpen is off.
class AdMob : public Behaviour {
 public:
  static inline Handle<AdMob> Instance;

  bool isInterstialAdPresent = false;  // a full-screen ad of the game is on screen

  // An app-open ad is loaded and can be shown. A query, polled each frame: not traced.
  static bool IsAppOpenAdAvailable();
  // An app-open ad is on screen (shown and not yet closed). Polled each frame: not traced.
  static bool IsAppOpenAdShowing();

  // Shows the app-open ad if one is available, otherwise asks for one. Never while
  // GlobalConstant::ShowAppOpen is off or the stored current level is 0 (the tutorial).
  void ShowAppOpenAd();

 protected:
  void Awake() override;
  void Start() override;

 private:
  static void RequestAppOpen();
};

}  // namespace gv
