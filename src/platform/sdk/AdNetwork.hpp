#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/World.hpp"
#include "platform/sdk/AdFillMode.hpp"
#include "platform/sdk/AdSettings.hpp"

namespace gv {

// The two ad networks' stand-ins, as the SDKs look from the app: initialise, load an ad of a
// format, ask whether one is ready, show it, and hear of its reward and its close. How each
// network fills each format is AdSettings (`--ads`, `ads.json`); the ads' state belongs to the
// world. Every answer comes on a later frame at its start (SdkCallbacks), never inside the call.
//
// A shown full-screen ad is on screen for AdSettings::PlaySeconds of real time (headless 0: it
// closes on the next frame), takes the application's focus while it shows (Device) and gives it
// back when it closes; a rewarded one grants its reward at its end unless the player closes it
// first (CloseShowing, or `closeEarly`). Only one full-screen ad shows at a time.
//
// Each step is traced: {"kind":"ad","network":"mediation","format":"rewarded","event":"show",
// "placement":"RevivePlayer_3"}; events request (a load asked for, with the "personalized" flag
// it carries), load, fail (with "code"), show, reward and close. Loads carry no placement (empty).
class AdNetwork final : public WorldModule {
 public:
  static constexpr double kSlowSeconds = 5.0;         // a slow rewarded ad plays this long; a slow app-open loads this long
  static constexpr double kAppOpenLoadSeconds = 1.0;  // real time an app-open ad takes to load (fill)

  // The shorthand of `--ads`: every network and format.
  static void SetFillMode(AdFillMode mode) { AdSettings::SetAll(mode); }
  // The current world's networks, or null when no world exists.
  static AdNetwork* Get();
  // The `ad` record; `code` only when not empty.
  static void TraceAd(AdNetworkId network, AdKind kind, std::string_view event, const std::string& placement,
                      const std::string& code = {});

  // [SECTION] Start-up
  // Starts the network's SDK; `done` on the next frame. Loads before it are refused.
  void Initialize(AdNetworkId network, bool personalized, std::function<void()> done);
  bool initialized(AdNetworkId network) const { return net(network).initialized; }
  bool personalized(AdNetworkId network) const { return net(network).personalized; }

  // [SECTION] Loading
  // Loads one ad; `done("")` when it is held, or `done(code)` when the load failed (no fill,
  // no network, not initialised). A load while one loads answers with that one; a load while one
  // is held answers at once (on the next frame). `personalized` is the request's flag.
  void Load(AdNetworkId network, AdKind kind, bool personalized, std::function<void(const std::string& error)> done);
  // An ad of the format is held (loaded under the current settings) and can be shown.
  bool IsReady(AdNetworkId network, AdKind kind) const;
  // Forgets a held ad (one that expired).
  void Discard(AdNetworkId network, AdKind kind);

  // [SECTION] Showing
  struct ShowCallbacks {
    std::function<void()> onReward;             // a rewarded ad's reward was earned
    std::function<void(bool rewarded)> onClosed;  // the ad left the screen
  };
  // Shows the held full-screen ad and uses it up. False, and nothing is called, when none is held
  // or another full-screen ad is on screen.
  bool Show(AdNetworkId network, AdKind kind, const std::string& placement, ShowCallbacks callbacks);
  // Banners and the medium rectangle: a held one is shown or hidden (no ad, no banner).
  bool ShowBanner(AdNetworkId network, AdKind kind, const std::string& placement = {});
  void HideBanner(AdNetworkId network, AdKind kind);
  bool bannerVisible(AdNetworkId network, AdKind kind) const;

  // The full-screen ad on screen, for a front end's panel and a script's close button.
  struct Showing {
    AdNetworkId network;
    AdKind kind;
    std::string placement;
    double endsAt;  // unscaled seconds
    int64_t shownFrame;
    bool closeEarly;
    ShowCallbacks callbacks;
  };
  const Showing* showing() const { return showing_ ? &*showing_ : nullptr; }
  double remainingSeconds() const;
  // The player closes the ad on screen: a rewarded one closes without its reward unless it ended.
  void CloseShowing();

  // [SECTION] What a test reads
  int interstitialsShown() const { return interstitialsShown_; }
  bool interstitialShowing() const;
  bool bannerShowing() const;  // the bottom banner of either network
  bool mrecShowing() const { return bannerVisible(AdNetworkId::Admob, AdKind::Mrec); }
  bool appOpenAvailable() const { return IsReady(AdNetworkId::Admob, AdKind::AppOpen); }
  bool appOpenShowing() const { return showing_ && showing_->kind == AdKind::AppOpen; }
  int appOpensShown() const { return appOpensShown_; }
  int shown(AdNetworkId network, AdKind kind) const { return slot(network, kind).shown; }

  void OnFrameStart() override;

 private:
  enum class State { None, Loading, Held };
  struct Slot {
    State state = State::None;
    uint64_t generation = 0;  // the settings the held ad was loaded under
    bool visible = false;     // banners
    int shown = 0;
    std::vector<std::function<void(const std::string&)>> waiting;  // loads answered together
  };
  struct Net {
    bool initialized = false;
    bool personalized = false;
    std::array<Slot, kAdKinds> slots{};
  };
  const Net& net(AdNetworkId n) const { return nets_[static_cast<size_t>(n)]; }
  Net& net(AdNetworkId n) { return nets_[static_cast<size_t>(n)]; }
  const Slot& slot(AdNetworkId n, AdKind k) const { return net(n).slots[static_cast<size_t>(k)]; }
  Slot& slot(AdNetworkId n, AdKind k) { return net(n).slots[static_cast<size_t>(k)]; }
  void Answer(AdNetworkId network, AdKind kind, const std::string& error);
  void Finish(bool rewarded);

  std::array<Net, kAdNetworks> nets_{};
  std::optional<Showing> showing_;
  int interstitialsShown_ = 0;
  int appOpensShown_ = 0;
};

}  // namespace gv
