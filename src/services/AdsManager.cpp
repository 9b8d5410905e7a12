/*
 * Runs the game's ads from consent to fallback. Initialise is a coroutine whose waits must finish
 * in order, because the consent result becomes the flag handed to the mediation network with every
 * load. The static show and hide operations reach the running object through Instance and stop
 * early when Network finds none. Load and close callbacks come back later, so they hold a Handle
 * and test it before touching the object. The show methods and OnFocus share isInterstialAdPresent
 * on the AdMob adapter, which tells a return from an ad apart from a return from elsewhere.
 */
#include "services/AdsManager.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/audio/AudioListener.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/AdMob.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"
#include "services/ServiceTrace.hpp"
#include "services/UmpManager.hpp"

namespace gv {
namespace {

constexpr AdNetworkId kMediation = AdNetworkId::Mediation;

// The network of a running ad manager, or null (logged once) when there is none to show ads.
AdNetwork* Network(std::string_view op) {
  // Instance is tested first, so the network is not looked up without a manager. The log key
  // contains the operation, so each operation reports its own first miss.
  AdNetwork* network = AdsManager::Instance ? AdNetwork::Get() : nullptr;
  if (!network) Log::Once(Cat("AdsManager.none.", op), Cat(op, ": no ad manager is running; no ad is shown"));
  return network;
}

// The game-analytics ad event, which only the log receives here.
void GameAnalyticsAdEvent(std::string_view action, std::string_view type, std::string_view network,
                          const std::string& placement) {
  Log::Info(Cat("GameAnalytics: ad ", action, " ", type, " ", network, " ", placement));
}

// The attribution "ad_call" failure of an ad the game asked for and could not show.
void AdCallFailure(std::string_view platform, const std::string& unit, const std::string& code, AdFormat format) {
  // Level and placement are read from shared state at the moment of the call, so ad_placement_name
  // must already name the failed ad.
  AdjustEventsData data;
  data.eventName = "ad_call";
  data.levelNumber = std::to_string(DataSaver::GlobalLevels);
  data.placement = AdsManager::ad_placement_name;
  data.adUnitName = unit;
  data.adPlatform = std::string(platform);
  data.failCode = code;
  data.adFormat = format;
  AnalyticsManager::Adjust_AdFailEvent(data);
}

bool Online() { return Device::internetReachability() != NetworkReachability::NotReachable; }

}  // namespace

// The first object to wake claims Instance. A later one returns here untouched, and Start checks
// the same handle to keep it idle.
void AdsManager::Awake() {
  if (Instance) return;
  Instance = this;
  if (!gameObject()->transform()->parent()) GameObject::DontDestroyOnLoad(gameObject());
  // An adapter assigned beforehand is kept; the lookup only fills an empty handle.
  if (!admob) admob = GetComponent<AdMob>();
}

void AdsManager::Start() {
  // A second manager must not get past this point: Initialise would reset the class-level flags
  // and handlers under the running one and load every ad again.
  if (Instance.get() != this) return;
  focusListener_ = Device::AddFocusListener([h = Handle<AdsManager>(this)](bool focused) {
    if (h) h->OnFocus(focused);
  });
  StartCoroutine(Initialise());
}

void AdsManager::OnDestroy() {
  // Zero means no listener was registered, as for a duplicate whose Start returned early.
  if (focusListener_) Device::RemoveFocusListener(focusListener_);
}

Routine AdsManager::Initialise() {
  // A start-up sequence begins as in a new process.
  IsAdmobInitSuccess = IsApplovinInitSuccess = IsConsentObtained = false;
  interFailedCode = rewardedFailedCode = "Loading";
  OnAdmobInitSuccess = [] { IsAdmobInitSuccess = true; };
  // The start-up below waits on this flag, so a handler that replaces this one must set it too.
  OnApplovinInitSuccess = [] { IsApplovinInitSuccess = true; };
  OnConsentObtained = [](bool) { IsConsentObtained = true; };
  // An offline start keeps every ad unstarted until the network is reachable.
  if (!Online()) co_await until([] { return Online(); });

  // Consent first, and all of it: the networks are given the flag only once the gathering has
  // ended, or not personalised after kConsentWaitSeconds.
  consentEnded_ = std::make_shared<bool>(false);
  // Unscaled time keeps the deadline moving while the game is paused: a start at 3 s gives up at
  // 13 s. The flag made just above is shared with the callback, which can still write to it after
  // this object is gone.
  consentDeadline_ = Time::unscaledTime() + static_cast<float>(kConsentWaitSeconds);
  // Another gathering may run already: its end is waited for below.
  if (!UmpManager::IsFetching)
    UmpManager::GatherConsent(false, false, [ended = consentEnded_](UmpManager::ConsentStatus, const std::string&) {
      *ended = true;
    });
  co_await until([this] { return ConsentSettled() || Time::unscaledTime() >= consentDeadline_; });
  // After a timeout this is false whatever isPersonalized says, because an unfinished gathering
  // has given no answer to rely on.
  personalized = ConsentSettled() && UmpManager::isPersonalized;
  if (!ConsentSettled())
    Log::Info(Cat("AdsManager: consent not settled after ", kConsentWaitSeconds, " s; ads are not personalised"));
  // Raised once: the handler is taken off before it runs.
  if (auto raise = std::exchange(OnConsentObtained, nullptr)) raise(personalized);

  AdNetwork* network = AdNetwork::Get();
  network->Initialize(kMediation, personalized, [] {
    // The handler is looked up when the network reports, so one assigned in the meantime is used
    // and a cleared one is skipped.
    if (OnApplovinInitSuccess) OnApplovinInitSuccess();
  });
  // This wait has no deadline: until the flag is set, nothing is loaded and the second network is
  // not started.
  co_await until([] { return IsApplovinInitSuccess; });
  LoadInterstitial();
  LoadBanner();
  LoadRewarded();
  Log::Info("GameAnalytics: initialised");
  if (admob) admob->initAdmob(personalized);
  co_await nextFrame();
}

// Two ways to be settled: the callback of our own gathering has run, or no gathering is running.
// The second covers one started elsewhere, whose end never sets consentEnded_.
bool AdsManager::ConsentSettled() const { return (consentEnded_ && *consentEnded_) || !UmpManager::IsFetching; }

// Doubles per failure up to the cap: attempt 1 gives 2 s, 3 gives 8 s, 5 gives 32 s, and 6 or more
// gives 64 s. A negative attempt counts as 0 and gives 1 s.
double AdsManager::RetryDelay(int attempt) {
  if (attempt >= 6) return kMaxRetrySeconds;
  return std::min(kMaxRetrySeconds, std::ldexp(1.0, std::max(attempt, 0)));
}

// Waits in real time, so a paused game still retries. Any kind but Interstitial loads the rewarded
// ad; banners never come here because LoadBanner does not call OnLoadFailed.
Routine AdsManager::RetryLater(AdKind kind, double seconds) {
  co_await waitRealtime(seconds);
  if (kind == AdKind::Interstitial)
    LoadInterstitial();
  else
    LoadRewarded();
}

// Each format has its own counter, so failures of one do not slow the other. The count is raised
// before the delay is computed, which makes the first retry come after 2 s, not 1 s.
void AdsManager::OnLoadFailed(AdKind kind, const std::string& code) {
  int& attempt = kind == AdKind::Interstitial ? interstitialRetryAttempt : rewardedRetryAttempt;
  (kind == AdKind::Interstitial ? interFailedCode : rewardedFailedCode) = code;
  if (attempt < 1000) ++attempt;  // the delay stays at its cap long before the count could overflow
  StartCoroutine(RetryLater(kind, RetryDelay(attempt)));
}

// An empty error text means success. A failure goes through OnLoadFailed and RetryLater back to
// this method, until a success resets the counter.
void AdsManager::LoadInterstitial() {
  AdNetwork::Get()->Load(kMediation, AdKind::Interstitial, personalized, [h = Handle<AdsManager>(this)](const std::string& e) {
    if (!h) return;
    if (e.empty())
      h->interstitialRetryAttempt = 0;
    else
      h->OnLoadFailed(AdKind::Interstitial, e);
  });
}

void AdsManager::LoadRewarded() {
  AdNetwork::Get()->Load(kMediation, AdKind::Rewarded, personalized, [h = Handle<AdsManager>(this)](const std::string& e) {
    if (!h) return;
    h->IsRewardedLoaded = e.empty();
    if (e.empty())
      h->rewardedRetryAttempt = 0;
    else
      h->OnLoadFailed(AdKind::Rewarded, e);
  });
}

void AdsManager::LoadBanner() {
  // A failed banner load is not retried. ShowBanner may have been called before the load ended;
  // bannerWanted_ remembers that, and the banner is shown here if the setting still allows it.
  AdNetwork::Get()->Load(kMediation, AdKind::Banner, personalized, [h = Handle<AdsManager>(this)](const std::string& e) {
    if (!h) return;
    h->isBannerReady = e.empty();
    if (h->isBannerReady && h->bannerWanted_ && GlobalConstant::ShowBanner)
      h->isBannerShowing = AdNetwork::Get()->ShowBanner(kMediation, AdKind::Banner);
  });
}

// After a full-screen ad of this network: the loading overlay goes (none is drawn here) and the
// sound comes back at full volume when the player keeps it there.
void AdsManager::AfterFullScreenAd() {
  // Only a stored value of exactly 1 restores the sound; with any other value the listener volume
  // is left as it is.
  if (DataSaver::Sounds == 1.0f) AudioListener::volume = 1.0f;
}

void AdsManager::ShowInterstitial(const std::string& placement) {
  constexpr std::string_view op = "AdsManager.ShowInterstitial";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs(placement));
  AdNetwork* network = Network(op);
  if (!network) return;
  // The gate comes before the analytics events and the placement, so a refused request changes
  // neither. With IntAdStartLvl at 3, level 2 is refused and level 3 passes.
  if (DataSaver::GlobalLevels < GlobalConstant::IntAdStartLvl) {
    AdNetwork::TraceAd(kMediation, AdKind::Interstitial, "gated", placement);
    return;
  }
  AnalyticsManager::InterstitialEvent("Inter_Start");
  // Stored before the attempt because AdCallFailure reads it if the show fails.
  ad_placement_name = placement;
  AnalyticsManager::InterstitialEvent(placement);
  AdsManager& self = *Instance;
  AdMob* adapter = self.admob ? self.admob.get() : AdMob::Instance.get();
  const bool ready = network->IsReady(kMediation, AdKind::Interstitial);
  // Raised before Show, so OnFocus finds it set however early the focus changes.
  if (ready && adapter) adapter->isInterstialAdPresent = true;
  if (ready && network->Show(kMediation, AdKind::Interstitial, placement,
                             {nullptr, [h = Handle<AdsManager>(&self)](bool) {
                                if (!h) return;
                                AdMob::AdFrequencyTime = 0;
                                AdMob::SecondAdFrequencyTime = 0;
                                // The shown ad is used up, so the next one is requested as soon as
                                // this one closes.
                                h->LoadInterstitial();
                                h->AfterFullScreenAd();
                              }})) {
    GameAnalyticsAdEvent("Show", "Interstitial", "AppLovin", placement);
    return;
  }
  // No ad was opened here. A flag left up would make OnFocus take the next real return for the end
  // of an ad and skip the app-open ad.
  if (adapter) adapter->isInterstialAdPresent = false;
  AdNetwork::TraceAd(kMediation, AdKind::Interstitial, "fail", placement, interFailedCode);
  AdCallFailure("Applovin", self.InterstitialAdUnitId, interFailedCode, AdFormat::Interstitial);
  GameAnalyticsAdEvent("FailedShow", "Interstitial", "AppLovin", placement);
  // The failure has been reported by now, so it counts even when the second network goes on to
  // show an ad.
  if (GlobalConstant::AdFallback && adapter) adapter->ShowInterstitial();
}

void AdsManager::ShowRewardedAd() {
  AdNetwork* network = AdNetwork::Get();
  AdMob* adapter = admob ? admob.get() : AdMob::Instance.get();
  // This method reads the shared placement and never sets it, so it has to be stored before the
  // call.
  const std::string placement = ad_placement_name;
  // A rewarded ad on screen answers for the latest request: its reward pays the new callback.
  if (network && network->showing() && network->showing()->kind == AdKind::Rewarded) return;
  const bool ready = network && network->IsReady(kMediation, AdKind::Rewarded);
  if (ready && adapter) adapter->isInterstialAdPresent = true;
  // The first callback reports the earned reward, the second runs at closing and reports a missing
  // one. Both reach Controller without needing this object, so the player's result is delivered
  // even if the manager is gone.
  if (ready && network->Show(kMediation, AdKind::Rewarded, placement,
                             {[] { Controller::ActionVideo(true); },
                              [h = Handle<AdsManager>(this)](bool rewarded) {
                                // Paid only when earned: an ad closed early pays nothing.
                                if (!rewarded) Controller::ActionVideo(false);
                                if (!h) return;
                                // Lowered until the new load succeeds and its callback raises it
                                // again.
                                h->IsRewardedLoaded = false;
                                h->LoadRewarded();
                                h->AfterFullScreenAd();
                              }})) {
    GameAnalyticsAdEvent("Show", "RewardedVideo", "AppLovin", placement);
    return;
  }
  if (adapter) adapter->isInterstialAdPresent = false;
  AdNetwork::TraceAd(kMediation, AdKind::Rewarded, "fail", placement, rewardedFailedCode);
  AdCallFailure("Applovin", RewardedAdUnitId, rewardedFailedCode, AdFormat::Rewarded);
  GameAnalyticsAdEvent("FailedShow", "RewardedVideo", "AppLovin", placement);
  // Without a fallback the request is answered at once through NoVideo.
  if (GlobalConstant::AdFallback && adapter)
    adapter->ShowRewardedAdmob();
  else
    Controller::NoVideo();
}

void AdsManager::ShowBanner() {
  constexpr std::string_view op = "AdsManager.ShowBanner";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  AdNetwork* network = Network(op);
  if (!network) return;
  // Returns before bannerWanted_ is set: a refused request is not remembered, and the banner needs
  // a new call once the setting allows it.
  if (!GlobalConstant::ShowBanner) {
    AdNetwork::TraceAd(kMediation, AdKind::Banner, "gated", "");
    return;
  }
  // Records the wish even if no banner is loaded yet; the callback in LoadBanner then fulfils it.
  Instance->bannerWanted_ = true;
  Instance->isBannerShowing = network->ShowBanner(kMediation, AdKind::Banner);
}

void AdsManager::HideBanner() {
  constexpr std::string_view op = "AdsManager.HideBanner";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  AdNetwork* network = Network(op);
  if (!network) return;
  // Without this, a load that ends after the hide would bring the banner back.
  Instance->bannerWanted_ = false;
  Instance->isBannerReady = false;
  Instance->isBannerShowing = false;
  network->HideBanner(kMediation, AdKind::Banner);
}

void AdsManager::ShowMREC() {
  constexpr std::string_view op = "AdsManager.ShowMREC";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  // Network serves only as the check and the log here; the rectangle itself comes from the AdMob
  // adapter.
  if (!Network(op)) return;
  if (AdMob* adapter = Instance->admob ? Instance->admob.get() : AdMob::Instance.get()) {
    adapter->ShowRecBanner();
    Instance->isMRecShowing = true;
  }
}

void AdsManager::HideMREC() {
  constexpr std::string_view op = "AdsManager.HideMREC";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  if (!Network(op)) return;
  if (AdMob* adapter = Instance->admob ? Instance->admob.get() : AdMob::Instance.get()) adapter->HideRecBanner();
  Instance->isMRecShowing = false;
}

void AdsManager::ShowAppOpen() {
  constexpr std::string_view op = "AdsManager.ShowAppOpen";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs());
  if (!Network(op)) return;
  if (AdMob* adapter = Instance->admob ? Instance->admob.get() : AdMob::Instance.get())
    adapter->ShowAppOpenAd();
}

// Coming back to the game: after its own full-screen ad nothing more; from anywhere else (the
// home screen, another window) the app-open ad.
void AdsManager::OnFocus(bool focused) {
  if (!focused) return;
  AdMob* adapter = admob ? admob.get() : AdMob::Instance.get();
  // The flag is used up by one return: the first after an ad clears it, and the next one leads to
  // the app-open ad.
  if (adapter && adapter->isInterstialAdPresent) {
    adapter->isInterstialAdPresent = false;
    return;
  }
  ShowAppOpen();
}

void AdsManager::ResetForTesting() {
  ad_placement_name.clear();
  IsAdmobInitSuccess = IsApplovinInitSuccess = IsConsentObtained = false;
  interFailedCode = rewardedFailedCode = "Loading";
  OnAdmobInitSuccess = OnApplovinInitSuccess = nullptr;
}

}  // namespace gv
