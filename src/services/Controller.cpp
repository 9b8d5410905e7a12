#include "services/Controller.hpp"

#include <utility>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/sdk/SdkCallbacks.hpp"
#include "services/AdsManager.hpp"
#include "services/ServiceTrace.hpp"

namespace gv {

void Controller::Awake() {
  if (Instance && Instance.get() != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  Instance = this;
  if (!gameObject()->transform()->parent()) GameObject::DontDestroyOnLoad(gameObject());
}

namespace {

// Runs `signal` on the next frame of the current world (never inside the request that gave it).
void SignalLater(std::function<void()> signal) {
  if (!signal) return;
  if (World* world = World::currentOrNull()) world->module<SdkCallbacks>().AfterFrames(1, std::move(signal));
}

}  // namespace

void Controller::RewardedVideo(std::function<void(bool)> result, const std::string& placement,
                               std::function<void()> noReward) {
  constexpr std::string_view op = "Controller.RewardedVideo";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs(placement));
  AdNetwork* network = Instance ? AdNetwork::Get() : nullptr;
  if (!network) {
    Log::Once("Controller.none", Cat(op, ": no controller is running; no rewarded ad is shown"));
    SignalLater(std::move(noReward));
    return;
  }
  // The request this one replaces will never pay: its caller hears so.
  if (auto replaced = std::exchange(Instance->customNoRewardVideo, nullptr)) SignalLater(std::move(replaced));
  Instance->customActionVideo = std::move(result);
  Instance->customNoRewardVideo = std::move(noReward);
  AdsManager::ad_placement_name = placement;
  network->ShowRewarded(
      placement, [](bool granted) { ActionVideo(granted); }, [] { NoVideo(); });
}

void Controller::ActionVideo(bool granted) {
  if (!Instance) return;
  // Cleared before they run: the callback may ask for the next ad, which stores new ones.
  auto pending = std::exchange(Instance->customActionVideo, nullptr);
  auto noReward = std::exchange(Instance->customNoRewardVideo, nullptr);
  if (pending) pending(granted);
  if (!granted && noReward) noReward();
}

void Controller::NoVideo() {
  if (!Instance) return;
  Instance->customActionVideo = nullptr;  // no answer will come for it
  if (auto noReward = std::exchange(Instance->customNoRewardVideo, nullptr)) noReward();
}

}  // namespace gv
