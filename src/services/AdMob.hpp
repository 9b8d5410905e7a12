#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/core/Handle.hpp"
#include "platform/sdk/AdSettings.hpp"

namespace gv {

// The second ad network's adapter: the medium rectangle, the app-open ad, a rewarded interstitial,
// and the fall-back for the mediation network's interstitial and rewarded ads. Started by the ad
// manager once consent is settled (initAdmob); it asks for no ad before. Every request carries the
// consent flag ("npa" 1 when ads may not be personalised). Failed loads are not retried: the next
// show asks again.
class AdMob : public Behaviour {
 public:
  static inline Handle<AdMob> Instance;
  // Timers since the last full-screen ad, in seconds of game time.
  inline static float AdFrequencyTime = 0;
  inline static float SecondAdFrequencyTime = 0;
  inline static float RewardedIntAdFrequencyTime = 0;
  static constexpr double APPOPEN_TIMEOUT = 4 * 3600.0;     // seconds an app-open ad stays usable
  static constexpr double kInterstitialDelaySeconds = 1.5;  // real time before its interstitial shows
  static constexpr double kRewardedIntDelaySeconds = 1.0;   // and before its rewarded interstitial
  static constexpr const char* kNoRewardToast = "Reward is not Loaded yet";

  // Deployment settings, copied in by the ad manager.
  std::string appId, appOpenID, bannerID, collapsibleID, rectbannerID, interstitialID, rewardedID, rewardedIntID;
  std::string interFailedCode = "Loading";     // the last show failure, per format
  std::string rewardedFailedCode = "Loading";
  bool isInterstialAdPresent = false;  // a full-screen ad of the game is on screen
  DateTime appOpenExpireTime;          // on the calendar clock: load time + APPOPEN_TIMEOUT
  bool personalized = false;           // the consent flag the requests carry

  // Starts the network with the consent flag; once started, asks for an app-open ad, an
  // interstitial, a rewarded ad, a rewarded interstitial and the rect banner.
  void initAdmob(bool personalizedAds);

  // An app-open ad is loaded, the network can show it, and it has not expired. A query, polled
  // each frame: not traced.
  static bool IsAppOpenAdAvailable();
  // An app-open ad is on screen (shown and not yet closed). Polled each frame: not traced.
  static bool IsAppOpenAdShowing();

  // Shows the app-open ad if one is available, otherwise asks for one (an expired one is dropped
  // first). Never while GlobalConstant::ShowAppOpen is off or the stored current level is 0.
  void ShowAppOpenAd();
  // The fall-back interstitial: shown 1.5 s of real time later when one is held, else asked for.
  void ShowInterstitial();
  // The fall-back rewarded ad: paid only when earned. With none held, the toast and a new request.
  void ShowRewardedAdmob();
  // Shown once RewardedIntAdFrequencyTime has reached GlobalConstant::RewardedIntAdFrequencyTime.
  void ShowRewardedInterstitialAd();
  void ShowRecBanner();
  void HideRecBanner();
  void RequestRectBannerAd();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Request(AdKind kind);
  Routine ShowAfter(AdKind kind, double seconds);
  bool started_ = false;
  bool showRectWhenLoaded_ = false;
};

}  // namespace gv
