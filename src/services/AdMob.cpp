/*
 * Loads, shows and replaces the ads of one network. Nothing is requested until initAdmob's
 * callback has set started_, since Request returns early before that. A show call presents a held
 * ad or asks for one, and the close of a full-screen ad requests its successor; a failed load
 * waits for the next such call. Network answers arrive in callbacks that carry a Handle and test
 * it, because this component may be gone by then. Update advances three static timers, and the
 * close of an interstitial or rewarded ad sets them back.
 */
#include "services/AdMob.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AdsManager.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"

namespace gv {
namespace {

constexpr AdNetworkId kAdmob = AdNetworkId::Admob;

// The final return serves a value outside the enumerators; the switch has no default.
const char* LoadFailureText(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "Interstitial ad failed to load with error: ";
    case AdKind::Rewarded: return "Rewarded ad failed to load with error: ";
    case AdKind::RewardedInterstitial: return "Rewarded interstitial ad failed to load with error: ";
    case AdKind::AppOpen: return "App open ad failed to load with error: ";
    case AdKind::Banner:
    case AdKind::Mrec: return "Banner ad failed to load with error: ";
  }
  return "Ad failed to load with error: ";
}

// Level and placement are read at the moment of the call, so it must run before the placement name
// changes to that of another ad.
void AdCallFailure(const std::string& unit, const std::string& code, AdFormat format) {
  AdjustEventsData data;
  data.eventName = "ad_call";
  data.levelNumber = std::to_string(DataSaver::GlobalLevels);
  data.placement = AdsManager::ad_placement_name;
  data.adUnitName = unit;
  data.adPlatform = "Admob";
  data.failCode = code;
  data.adFormat = format;
  AnalyticsManager::Adjust_AdFailEvent(data);
}

void GameAnalyticsAdEvent(std::string_view action, std::string_view type) {
  Log::Info(Cat("GameAnalytics: ad ", action, " ", type, " Admob ", AdsManager::ad_placement_name));
}

}  // namespace

void AdMob::Awake() {
  // The first live component keeps the role; a later one leaves Instance alone.
  if (!Instance) Instance = this;
}

void AdMob::Update() {
  const float dt = Time::deltaTime();
  AdFrequencyTime += dt;
  SecondAdFrequencyTime += dt;
  RewardedIntAdFrequencyTime += dt;
}

void AdMob::initAdmob(bool personalizedAds) {
  personalized = personalizedAds;
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  network->Initialize(kAdmob, personalized, [h = Handle<AdMob>(this)] {
    if (!h) return;
    // Must come before the requests below, which would otherwise return without loading.
    h->started_ = true;
    for (AdKind kind : {AdKind::AppOpen, AdKind::Interstitial, AdKind::Rewarded, AdKind::RewardedInterstitial})
      h->Request(kind);
    h->RequestRectBannerAd();
    if (AdsManager::OnAdmobInitSuccess) AdsManager::OnAdmobInitSuccess();
  });
}

void AdMob::Request(AdKind kind) {
  AdNetwork* network = AdNetwork::Get();
  if (!started_ || !network) return;
  if (kind == AdKind::AppOpen && !GlobalConstant::ShowAppOpen) return;
  // An empty error string means the load succeeded. The consent flag is passed with each load, so
  // a changed flag affects later requests, not ads already held.
  network->Load(kAdmob, kind, personalized, [h = Handle<AdMob>(this), kind](const std::string& error) {
    if (!h) return;
    if (!error.empty()) {
      Log::Info(Cat(LoadFailureText(kind), error));
      return;
    }
    // The timeout is 4 * 3600 = 14400 seconds: an ad loaded at 10:00 is usable until just before
    // 14:00.
    if (kind == AdKind::AppOpen) h->appOpenExpireTime = DateTime::UtcNow().AddSeconds(APPOPEN_TIMEOUT);
    // Completes a ShowRecBanner that came before the rectangle was loaded. If HideRecBanner was
    // called meanwhile, the flag is down and the ad stays hidden.
    if (kind == AdKind::Mrec && h->showRectWhenLoaded_) AdNetwork::Get()->ShowBanner(kAdmob, AdKind::Mrec);
  });
}

bool AdMob::IsAppOpenAdAvailable() {
  const AdNetwork* network = AdNetwork::Get();
  return network && Instance && network->IsReady(kAdmob, AdKind::AppOpen) &&
         DateTime::UtcNow() < Instance->appOpenExpireTime;
}

bool AdMob::IsAppOpenAdShowing() {
  const AdNetwork* network = AdNetwork::Get();
  return network && network->appOpenShowing();
}

void AdMob::ShowAppOpenAd() {
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  // Tested ahead of availability, so while gated neither a show nor a new request happens.
  if (!GlobalConstant::ShowAppOpen || DataSaver::currentLevel == 0) {
    AdNetwork::TraceAd(kAdmob, AdKind::AppOpen, "gated", "");
    return;
  }
  if (!IsAppOpenAdAvailable()) {
    // One held past its expiry is dropped for a fresh one.
    if (network->IsReady(kAdmob, AdKind::AppOpen)) {
      Log::Info("AdMob: the app-open ad expired; asking for a new one");
      network->Discard(kAdmob, AdKind::AppOpen);
    }
    Request(AdKind::AppOpen);
    return;
  }
  // Remembered before the show, because the mediation banner is hidden further down and must come
  // back on close only if it was up.
  const bool bannerWasUp = network->bannerVisible(AdNetworkId::Mediation, AdKind::Banner);
  isInterstialAdPresent = true;  // its own focus change must not ask for another
  const bool shown = network->Show(kAdmob, AdKind::AppOpen, "", {nullptr, [h = Handle<AdMob>(this), bannerWasUp](bool) {
    if (bannerWasUp) AdNetwork::Get()->ShowBanner(AdNetworkId::Mediation, AdKind::Banner);
    if (h) h->Request(AdKind::AppOpen);
  }});
  // A refused show takes the flag back and returns before the banner is hidden, so the screen
  // stays as it was.
  if (!shown) {
    isInterstialAdPresent = false;
    return;
  }
  network->HideBanner(AdNetworkId::Mediation, AdKind::Banner);
}

void AdMob::ShowInterstitial() {
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  if (network->IsReady(kAdmob, AdKind::Interstitial)) {
    // Only the wait starts here. The ad may be gone when it ends, so ShowAfter handles a refused
    // show itself.
    StartCoroutine(ShowAfter(AdKind::Interstitial, kInterstitialDelaySeconds));
    return;
  }
  // Reached with no ad held. The code reported is still "Loading" until a refused show in
  // ShowAfter replaces it.
  AdNetwork::TraceAd(kAdmob, AdKind::Interstitial, "fail", AdsManager::ad_placement_name, interFailedCode);
  AdCallFailure(interstitialID, interFailedCode, AdFormat::Interstitial);
  GameAnalyticsAdEvent("FailedShow", "Interstitial");
  Request(AdKind::Interstitial);
}

void AdMob::ShowRewardedInterstitialAd() {
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  // Update counts this timer up in game time; a value equal to the setting already passes.
  if (RewardedIntAdFrequencyTime < static_cast<float>(GlobalConstant::RewardedIntAdFrequencyTime)) {
    AdNetwork::TraceAd(kAdmob, AdKind::RewardedInterstitial, "gated", AdsManager::ad_placement_name);
    return;
  }
  if (network->IsReady(kAdmob, AdKind::RewardedInterstitial))
    StartCoroutine(ShowAfter(AdKind::RewardedInterstitial, kRewardedIntDelaySeconds));
  else
    Request(AdKind::RewardedInterstitial);
}

// The interstitial and the rewarded interstitial show after a wait of real time.
Routine AdMob::ShowAfter(AdKind kind, double seconds) {
  co_await waitRealtime(seconds);
  AdNetwork* network = AdNetwork::Get();
  // Read after the wait and copied, so the show and a failure trace name the same placement even
  // if the shared name changes.
  const std::string placement = AdsManager::ad_placement_name;
  // Raised before the show, as the ad's own focus change may come with it, and lowered again below
  // if the show is refused.
  isInterstialAdPresent = true;
  const bool shown = network->Show(kAdmob, kind, placement, {nullptr, [h = Handle<AdMob>(this), kind](bool) {
    // The timers are static and are reset ahead of the handle test, so the spacing between ads
    // restarts even if this component is gone. They count from the close of the ad, not from its
    // start.
    AdFrequencyTime = 0;
    SecondAdFrequencyTime = 0;
    if (kind == AdKind::RewardedInterstitial) RewardedIntAdFrequencyTime = 0;
    if (h) h->Request(kind);
  }});
  if (shown) {
    if (kind == AdKind::Interstitial) GameAnalyticsAdEvent("Show", "Interstitial");
    co_return;
  }
  // Gone meanwhile (a new setting), or another ad took the screen.
  isInterstialAdPresent = false;
  if (kind == AdKind::Interstitial) interFailedCode = "the ad could not be shown";
  AdNetwork::TraceAd(kAdmob, kind, "fail", placement, "the ad could not be shown");
  Request(kind);
}

// Every call with an answer to give the game ends in one of two ways: ActionVideo when a shown ad
// closes, or NoVideo when none could be shown. A refused show falls through to the same failure
// steps as having no ad.
void AdMob::ShowRewardedAdmob() {
  AdNetwork* network = AdNetwork::Get();
  const std::string placement = AdsManager::ad_placement_name;
  if (network && network->IsReady(kAdmob, AdKind::Rewarded)) {
    // Set at the show, not at the reward: a rewarded ad closed early took the focus as well.
    isInterstialAdPresent = true;
    const bool shown = network->Show(kAdmob, AdKind::Rewarded, placement,
                                     {[] { GameAnalyticsAdEvent("Show", "RewardedVideo"); },
                                      [h = Handle<AdMob>(this)](bool rewarded) {
                                        // The reward reaches the game when the ad closes, and only
                                        // when it was earned.
                                        Controller::ActionVideo(rewarded);
                                        AdFrequencyTime = 0;
                                        SecondAdFrequencyTime = 0;
                                        if (h) h->Request(AdKind::Rewarded);
                                      }});
    if (shown) return;
    isInterstialAdPresent = false;
  }
  // Only the trace depends on the network; the failure event, the toast and NoVideo follow without
  // one too, so the caller is still told.
  if (network) AdNetwork::TraceAd(kAdmob, AdKind::Rewarded, "fail", placement, rewardedFailedCode);
  AdCallFailure(rewardedID, rewardedFailedCode, AdFormat::Rewarded);
  GameAnalyticsAdEvent("FailedShow", "RewardedVideo");
  Device::ShowToast(kNoRewardToast);
  Request(AdKind::Rewarded);
  Controller::NoVideo();
}

void AdMob::RequestRectBannerAd() {
  AdNetwork* network = AdNetwork::Get();
  if (!network || !started_) return;
  // Drops the held rectangle first, so the request brings a fresh one instead of keeping the old.
  network->Discard(kAdmob, AdKind::Mrec);
  Request(AdKind::Mrec);
}

void AdMob::ShowRecBanner() {
  AdNetwork* network = AdNetwork::Get();
  if (!network) return;
  // Set before any request, because the load callback reads it to decide whether to show the
  // rectangle.
  showRectWhenLoaded_ = true;
  if (!network->ShowBanner(kAdmob, AdKind::Mrec)) RequestRectBannerAd();
}

void AdMob::HideRecBanner() {
  // Lowered even when there is no network, so a load still under way does not bring the rectangle
  // up after it was hidden.
  showRectWhenLoaded_ = false;
  if (AdNetwork* network = AdNetwork::Get()) network->HideBanner(kAdmob, AdKind::Mrec);
}

}  // namespace gv
