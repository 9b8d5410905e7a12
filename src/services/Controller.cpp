/*
 * Carries one pending reward callback from the game's request to the network's answer.
 * RewardedVideo stores it on Instance and ActionVideo takes it out and runs it.
 */
#include "services/Controller.hpp"

#include <utility>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/sdk/AdNetwork.hpp"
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

void Controller::RewardedVideo(std::function<void(bool)> result, const std::string& placement) {
  constexpr std::string_view op = "Controller.RewardedVideo";
  ServiceTrace::Record(op, ServiceTrace::MakeArgs(placement));
  AdNetwork* network = Instance ? AdNetwork::Get() : nullptr;
  if (!network) {
    Log::Once("Controller.none", Cat(op, ": no controller is running; no rewarded ad is shown"));
    // The callback is dropped without being run, so a caller must not wait for an answer.
    return;
  }
  // Stored before the ad is requested, so the answer finds it. The lambda captures nothing and
  // reaches the callback through Instance, which ActionVideo tests again on arrival.
  Instance->customActionVideo = std::move(result);
  AdsManager::ad_placement_name = placement;
  network->ShowRewarded(placement, [](bool granted) { ActionVideo(granted); });
}

void Controller::ActionVideo(bool granted) {
  if (!Instance) return;
  // Cleared before it runs: the callback may ask for the next ad, which stores a new one.
  auto pending = std::exchange(Instance->customActionVideo, nullptr);
  if (pending) pending(granted);
}

}  // namespace gv
