/*
 * Plays the part of the ad networks with one small state machine for each network and format:
 * None, Loading, Held. Load queues a delayed answer with SdkCallbacks, Answer settles the slot and
 * calls everyone waiting, and Show uses the held ad up and keeps it in `showing_` until
 * OnFrameStart or CloseShowing ends it through Finish. Banners stay held while they are shown and
 * hidden. Each slot carries the settings generation of its last answer, so a change of settings
 * makes held ads stale without visiting the slots.
 */
#include "platform/sdk/AdNetwork.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/device/Device.hpp"
#include "platform/sdk/SdkCallbacks.hpp"

namespace gv {
namespace {

// Unscaled time is a sum of frame lengths: allow for the rounding of that sum.
constexpr double kTimeEpsilon = 1e-9;  // seconds

// Only app-open ads take time to load: 5 s when slow, otherwise 1 s, which a nofill failure waits
// for too.
double LoadSeconds(AdNetworkId network, AdKind kind) {
  if (kind != AdKind::AppOpen) return 0;
  return AdSettings::Of(network, kind).mode == AdFillMode::Slow ? AdNetwork::kSlowSeconds : AdNetwork::kAppOpenLoadSeconds;
}

}  // namespace

AdNetwork* AdNetwork::Get() {
  World* world = World::currentOrNull();
  return world ? &world->module<AdNetwork>() : nullptr;
}

void AdNetwork::TraceAd(AdNetworkId network, AdKind kind, std::string_view event, const std::string& placement,
                        const std::string& code) {
  if (!Trace::enabled()) return;
  Trace::Fields fields{{"kind", "ad"},
                       {"network", std::string(AdNetworkName(network))},
                       {"format", std::string(AdKindName(kind))},
                       {"event", std::string(event)},
                       {"placement", placement}};
  if (!code.empty()) fields["code"] = code;
  Trace::Record(fields);
}

// The consent flag is stored at once but `initialized` turns true a frame later, before `done`
// runs, so `done` may start loading straight away.
void AdNetwork::Initialize(AdNetworkId network, bool personalized, std::function<void()> done) {
  Net& n = net(network);
  n.personalized = personalized;
  World::current().module<SdkCallbacks>().AfterFrames(1, [this, network, done = std::move(done)] {
    net(network).initialized = true;
    Log::Info(Cat("AdNetwork: ", AdNetworkName(network), " initialised"));
    if (done) done();
  });
}

void AdNetwork::Load(AdNetworkId network, AdKind kind, bool personalized,
                     std::function<void(const std::string& error)> done) {
  Slot& s = slot(network, kind);
  // An ad held under older settings is dropped here, so the call goes on to a real load instead of
  // answering with a stale one.
  if (s.state == State::Held && s.generation != AdSettings::generation()) s.state = State::None;
  if (s.state == State::Loading) {
    if (done) s.waiting.push_back(std::move(done));
    return;
  }
  SdkCallbacks& callbacks = World::current().module<SdkCallbacks>();
  if (s.state == State::Held) {
    if (done) callbacks.AfterFrames(1, [done = std::move(done)] { done(""); });
    return;
  }
  // Recorded here and not through TraceAd, which has no field for the personalized flag. Calls
  // that join a running load or find a held ad return earlier and record no request.
  if (Trace::enabled())
    Trace::Record({{"kind", "ad"},
                   {"network", std::string(AdNetworkName(network))},
                   {"format", std::string(AdKindName(kind))},
                   {"event", "request"},
                   {"placement", ""},
                   {"personalized", personalized}});
  s.state = State::Loading;
  if (done) s.waiting.push_back(std::move(done));
  // The network and the settings are read when the answer comes: a setting changed meanwhile
  // (`--ads` in a test, the network lost) is the one in force.
  const bool started = net(network).initialized;
  // The wait is fixed now, though the outcome is judged later: a slow app-open switched to fill
  // after 1 s still answers at 5 s, but by the fill settings. A network that had not started fails
  // without the wait, even if it starts before the answer.
  const double seconds = started ? LoadSeconds(network, kind) : 0.0;
  callbacks.AfterRealtime(seconds, [this, network, kind, started] {
    std::string error;
    // The first reason that applies wins, and a custom failCode counts only in nofill mode.
    const AdBehaviour& behaviour = AdSettings::Of(network, kind);
    if (!started)
      error = "NotInitialized";
    else if (Device::internetReachability() == NetworkReachability::NotReachable)
      error = AdSettings::kNoNetworkCode;
    else if (behaviour.mode == AdFillMode::NoFill)
      error = behaviour.failCode.empty() ? AdSettings::kNoFillCode : behaviour.failCode;
    Answer(network, kind, error);
  });
}

void AdNetwork::Answer(AdNetworkId network, AdKind kind, const std::string& error) {
  Slot& s = slot(network, kind);
  s.state = error.empty() ? State::Held : State::None;
  // Stamped with the generation at the answer, not at the request, because the answer was judged
  // by the settings in force now.
  s.generation = AdSettings::generation();
  TraceAd(network, kind, error.empty() ? "load" : "fail", "", error);
  // The list is moved out first because a callback may call Load on this same slot, which would
  // add to the list while it is being walked.
  auto waiting = std::move(s.waiting);
  s.waiting.clear();
  for (auto& done : waiting) done(error);
}

bool AdNetwork::IsReady(AdNetworkId network, AdKind kind) const {
  const Slot& s = slot(network, kind);
  return s.state == State::Held && s.generation == AdSettings::generation();
}

void AdNetwork::Discard(AdNetworkId network, AdKind kind) {
  Slot& s = slot(network, kind);
  // A slot that is still loading keeps its state, since its answer and its waiting callbacks are
  // yet to come.
  if (s.state == State::Held) s.state = State::None;
  s.visible = false;
}

bool AdNetwork::Show(AdNetworkId network, AdKind kind, const std::string& placement, ShowCallbacks callbacks) {
  if (!IsFullScreen(kind) || !IsReady(network, kind) || showing_) return false;
  Slot& s = slot(network, kind);
  s.state = State::None;
  ++s.shown;
  if (kind == AdKind::Interstitial) ++interstitialsShown_;
  if (kind == AdKind::AppOpen) ++appOpensShown_;
  const Clock& clock = World::current().clock();
  const AdBehaviour& behaviour = AdSettings::Of(network, kind);
  // The end time and closeEarly are copied, so later settings do not alter an ad on screen. Shown
  // at 12.0 s with 5 s to play, it ends at 17.0 s.
  showing_ = Showing{network,   kind, placement, clock.unscaledTime() + AdSettings::PlaySeconds(network, kind),
                     clock.frameCount(), behaviour.closeEarly, std::move(callbacks)};
  TraceAd(network, kind, "show", placement);
  Device::SetApplicationFocus(false);
  return true;
}

bool AdNetwork::ShowBanner(AdNetworkId network, AdKind kind, const std::string& placement) {
  if (IsFullScreen(kind) || !IsReady(network, kind)) return false;
  Slot& s = slot(network, kind);
  // A repeated call while visible still succeeds but is neither counted nor traced. The slot stays
  // Held, so a hidden banner can return without another load.
  if (!s.visible) {
    s.visible = true;
    ++s.shown;
    TraceAd(network, kind, "show", placement);
  }
  return true;
}

void AdNetwork::HideBanner(AdNetworkId network, AdKind kind) {
  Slot& s = slot(network, kind);
  if (!s.visible) return;
  s.visible = false;
  TraceAd(network, kind, "close", "");
}

bool AdNetwork::bannerVisible(AdNetworkId network, AdKind kind) const {
  const Slot& s = slot(network, kind);
  return s.visible && s.generation == AdSettings::generation();
}

// Rewarded interstitials count here, although interstitialsShown_ counts the plain ones alone.
bool AdNetwork::interstitialShowing() const {
  return showing_ && (showing_->kind == AdKind::Interstitial || showing_->kind == AdKind::RewardedInterstitial);
}

bool AdNetwork::bannerShowing() const {
  return bannerVisible(AdNetworkId::Mediation, AdKind::Banner) || bannerVisible(AdNetworkId::Admob, AdKind::Banner);
}

double AdNetwork::remainingSeconds() const {
  if (!showing_) return 0;
  const double left = showing_->endsAt - World::current().clock().unscaledTime();
  return left > 0 ? left : 0;
}

void AdNetwork::CloseShowing() {
  if (showing_) Finish(false);
}

// Needs an ad in `showing_`, which is emptied before any callback so that a callback can show the
// next ad. The reward comes before the close, and onClosed runs last, with the focus already given
// back. With closeEarly the ad plays its whole time yet earns nothing.
void AdNetwork::Finish(bool ended) {
  Showing ad = std::move(*showing_);
  showing_.reset();
  const bool rewards = ad.kind == AdKind::Rewarded || ad.kind == AdKind::RewardedInterstitial;
  const bool rewarded = rewards && ended && !ad.closeEarly;
  if (rewarded) {
    TraceAd(ad.network, ad.kind, "reward", ad.placement);
    if (ad.callbacks.onReward) ad.callbacks.onReward();
  }
  TraceAd(ad.network, ad.kind, "close", ad.placement);
  Device::SetApplicationFocus(true);
  if (ad.callbacks.onClosed) ad.callbacks.onClosed(rewarded);
}

void AdNetwork::OnFrameStart() {
  if (!showing_) return;
  const Clock& clock = World::current().clock();
  // The frame test keeps an ad of 0 s from closing in the frame that showed it. The epsilon
  // matters because ten frames of 0.1 s add up to slightly less than 1.0, which would hold a 1 s
  // ad for one frame more.
  if (clock.frameCount() > showing_->shownFrame && clock.unscaledTime() + kTimeEpsilon >= showing_->endsAt) Finish(true);
}

}  // namespace gv
