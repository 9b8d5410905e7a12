#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/sdk/AdSettings.hpp"

namespace gv {

class AdMob;

// The game's one entry to advertising (interstitials, banners, the medium rectangle, app-open
// ads); rewarded ads go through Controller. The operations are class-level so that a caller never
// needs the object: each is traced as a `service` record, returns at once and does nothing more
// when no ad manager exists (logged once). The first ad manager becomes `Instance` and is kept
// across scene loads.
//
// Start-up, on its first frame: wait for the network; gather consent and wait until the gathering
// has ended (at most kConsentWaitSeconds of real time, after which the ads are not personalised);
// start the mediation network with the consent flag; load its interstitial, banner and rewarded
// ad; then start the second network (AdMob::initAdmob). No ad is asked for before. A failed load
// is tried again after 2, 4, 8 ... seconds of real time, at most kMaxRetrySeconds.
class AdsManager : public Behaviour {
 public:
  static constexpr double kConsentWaitSeconds = 10.0;
  static constexpr double kMaxRetrySeconds = 64.0;
  // Deployment settings: the mediation network's ad units.
  std::string simpleBannerAdUnitId = "ENTER_BANNER_AD_UNIT_ID_HERE";
  std::string InterstitialAdUnitId = "4f1c2a9d7e3b5a60";
  std::string RewardedAdUnitId = "9b2e4d6f8a1c3e57";
  std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";

  static inline Handle<AdsManager> Instance;
  // The placement of the latest ad asked for (interstitial that passed its gate, or rewarded).
  inline static std::string ad_placement_name;
  inline static bool IsAdmobInitSuccess = false;
  inline static bool IsApplovinInitSuccess = false;
  inline static bool IsConsentObtained = false;
  // The name of the mediation network's last load-failure code, per format.
  inline static std::string interFailedCode = "Loading";
  inline static std::string rewardedFailedCode = "Loading";
  inline static std::function<void()> OnAdmobInitSuccess;
  inline static std::function<void()> OnApplovinInitSuccess;

  bool isEditor = false;  // a development run: the start-up skips its app-open ad
  Handle<AdMob> admob;    // the second network's adapter, on the same object
  bool IsRewardedLoaded = false;
  bool isBannerShowing = false;
  bool isBannerReady = false;
  bool isMRecShowing = false;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  // Raised once consent is settled, with the flag the networks are given.
  std::function<void(bool personalized)> OnConsentObtained;
  // The flag the networks were started with: false until consent is settled.
  bool personalized = false;

  // Shows an interstitial only from stored global level GlobalConstant::IntAdStartLvl on.
  static void ShowInterstitial(const std::string& placement);
  // The bottom banner, while GlobalConstant::ShowBanner allows it.
  static void ShowBanner();
  static void HideBanner();
  static void ShowMREC();
  static void HideMREC();
  // The second network's app-open ad, if one is available (AdMob::ShowAppOpenAd).
  static void ShowAppOpen();
  // The rewarded ad of Controller::RewardedVideo: the mediation network's, else the second's.
  void ShowRewardedAd();

  // The delay before the next load after `attempt` failures in a row: 2^attempt s, at most 64.
  static double RetryDelay(int attempt);
  static void ResetForTesting();  // the class-level state as a new process has it

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine Initialise();
  Routine RetryLater(AdKind kind, double seconds);
  void LoadInterstitial();
  void LoadRewarded();
  void LoadBanner();
  void OnLoadFailed(AdKind kind, const std::string& code);
  void OnFocus(bool focused);
  void AfterFullScreenAd();

  bool ConsentSettled() const;

  std::shared_ptr<bool> consentEnded_;  // set by the gathering's callback
  float consentDeadline_ = 0;           // unscaled seconds
  int focusListener_ = 0;
  bool bannerWanted_ = false;
};

}  // namespace gv
