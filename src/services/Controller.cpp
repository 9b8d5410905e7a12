#include "services/Controller.hpp"

#include <utility>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/sdk/SdkCallbacks.hpp"
#include "services/AdsManager.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/ServiceTrace.hpp"

namespace gv {

void Controller::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
  if (!gameObject()->transform()->parent()) GameObject::DontDestroyOnLoad(gameObject());
  Log::Info("GameAnalytics: initialised; the screen never sleeps");
}

namespace {

// Runs `signal` on the next frame of the current world (never inside the request that gave it).
void SignalLater(std::function<void()> signal) {
  if (!signal) return;
  if (World* world = World::currentOrNull()) world->module<SdkCallbacks>().AfterFrames(1, std::move(signal));
}

void TraceResult(const std::string& placement, bool granted) {
  Trace::Record({{"kind", "adResult"}, {"placement", placement}, {"granted", granted}});
}

}  // namespace

void Controller::RewardedVideo(std::function<void(bool)> result, const std::string& placement,
                               std::function<void()> noReward) {
  constexpr std::string_view op = "Controller.RewardedVideo";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs(placement));
  if (!Instance || !AdsManager::Instance) {
    Log::Once("Controller.none", Cat(op, ": no controller is running; no rewarded ad is shown"));
    TraceResult(placement, false);
    SignalLater(std::move(noReward));
    return;
  }
  // The request this one replaces will never pay: its caller hears so.
  if (auto replaced = std::exchange(Instance->customNoRewardVideo, nullptr)) SignalLater(std::move(replaced));
  Instance->customActionVideo = std::move(result);
  Instance->customNoRewardVideo = std::move(noReward);
  Instance->pendingPlacement_ = placement;
  AdsManager::ad_placement_name = placement;
  Prefs::SetString(kRewardedAdPlacementKey, placement);
  AnalyticsManager::VideoEvent(placement);
  AdsManager::Instance->ShowRewardedAd();
}

void Controller::ActionVideo(bool granted) {
  if (!Instance) return;
  // Nothing pending: this answer was already given (a repeated reward notice) and pays nothing.
  if (!Instance->customActionVideo && !Instance->customNoRewardVideo) return;
  TraceResult(Instance->pendingPlacement_, granted);
  // Cleared before they run: the callback may ask for the next ad, which stores new ones.
  auto pending = std::exchange(Instance->customActionVideo, nullptr);
  auto noReward = std::exchange(Instance->customNoRewardVideo, nullptr);
  if (granted && pending) pending(true);
  if (!granted && noReward) SignalLater(std::move(noReward));
  AnalyticsManager::VideoEvent(granted ? "Completed" : "Failed");
}

void Controller::NoVideo() {
  if (!Instance) return;
  TraceResult(Instance->pendingPlacement_, false);
  Instance->customActionVideo = nullptr;  // no answer will come for it
  if (auto noReward = std::exchange(Instance->customNoRewardVideo, nullptr)) SignalLater(std::move(noReward));
}

}  // namespace gv
