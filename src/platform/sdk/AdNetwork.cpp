#include "platform/sdk/AdNetwork.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/sdk/SdkCallbacks.hpp"

namespace gv {
namespace {

AdFillMode g_fillMode = AdFillMode::Fill;

void TraceResult(const std::string& placement, bool granted) {
  Trace::Record({{"kind", "adResult"}, {"placement", placement}, {"granted", granted}});
}

}  // namespace

void AdNetwork::SetFillMode(AdFillMode mode) { g_fillMode = mode; }
AdFillMode AdNetwork::fillMode() { return g_fillMode; }

AdNetwork* AdNetwork::Get() {
  World* world = World::currentOrNull();
  return world ? &world->module<AdNetwork>() : nullptr;
}

void AdNetwork::ShowRewarded(const std::string& placement, std::function<void(bool granted)> onFinished,
                             std::function<void()> onUnavailable) {
  if (!Fills()) {
    Log::Info(Cat("AdNetwork: no rewarded ad to show for '", placement, "' (no fill)"));
    TraceResult(placement, false);
    if (onUnavailable) World::current().module<SdkCallbacks>().AfterFrames(1, std::move(onUnavailable));
    return;
  }
  auto grant = [placement, onFinished = std::move(onFinished)] {
    TraceResult(placement, true);
    if (onFinished) onFinished(true);
  };
  SdkCallbacks& callbacks = World::current().module<SdkCallbacks>();
  if (fillMode() == AdFillMode::Slow)
    callbacks.AfterRealtime(kSlowSeconds, std::move(grant));
  else
    callbacks.AfterFrames(1, std::move(grant));
}

bool AdNetwork::ShowInterstitial(const std::string& placement) {
  if (!Fills()) {
    Log::Info(Cat("AdNetwork: no interstitial to show for '", placement, "' (no fill)"));
    return false;
  }
  interstitialShowing_ = true;
  ++interstitialsShown_;
  World::current().module<SdkCallbacks>().AfterFrames(1, [this] { interstitialShowing_ = false; });
  return true;
}

void AdNetwork::LoadAppOpen() {
  if (appOpen_ != AppOpenState::None || !Fills()) return;
  appOpen_ = AppOpenState::Loading;
  const double seconds = fillMode() == AdFillMode::Slow ? kSlowSeconds : kAppOpenLoadSeconds;
  World::current().module<SdkCallbacks>().AfterRealtime(seconds, [this] { appOpen_ = AppOpenState::Ready; });
}

bool AdNetwork::ShowAppOpen(std::function<void()> onClosed) {
  if (appOpen_ != AppOpenState::Ready) return false;
  appOpen_ = AppOpenState::Showing;
  ++appOpensShown_;
  World::current().module<SdkCallbacks>().AfterFrames(1, [this, onClosed = std::move(onClosed)] {
    appOpen_ = AppOpenState::None;
    if (onClosed) onClosed();
  });
  return true;
}

}  // namespace gv
