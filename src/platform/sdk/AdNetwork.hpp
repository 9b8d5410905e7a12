#pragma once

#include <functional>
#include <string>

#include "platform/core/World.hpp"
#include "platform/sdk/AdFillMode.hpp"

namespace gv {

// The ad network stand-in: rewarded, interstitial, banner, medium-rectangle and app-open ads as a
// real network looks from the app, without a screen. The fill mode is process-wide (the app sets
// it from `--ads`); the ads' state belongs to the world. Every answer comes through SdkCallbacks,
// on a later frame, never inside the request.
//
// Headless, a full-screen ad "plays" without drawing anything: a rewarded ad grants its reward on
// the next frame (Fill) or after kSlowSeconds of real time (Slow), interstitials and app-open ads
// close on the next frame, and banners are flags.
class AdNetwork final : public WorldModule {
 public:
  static constexpr double kSlowSeconds = 5.0;         // real time a slow ad takes to load and play
  static constexpr double kAppOpenLoadSeconds = 1.0;  // real time an app-open ad takes to load (Fill)

  static void SetFillMode(AdFillMode mode);
  static AdFillMode fillMode();
  // The current world's network, or null when no world exists.
  static AdNetwork* Get();

  // [SECTION] Rewarded
  // Shows a rewarded ad. `onFinished(true)` arrives when the reward is granted; with no fill it
  // never arrives, and `onUnavailable` (when given) arrives on the next frame instead. Each outcome
  // is traced as {"kind":"adResult","placement":...,"granted":...}, the no-fill one at the request.
  void ShowRewarded(const std::string& placement, std::function<void(bool granted)> onFinished,
                    std::function<void()> onUnavailable = {});

  // [SECTION] Interstitial: true when one was shown; it closes on the next frame.
  bool ShowInterstitial(const std::string& placement);
  bool interstitialShowing() const { return interstitialShowing_; }
  int interstitialsShown() const { return interstitialsShown_; }

  // [SECTION] Banners: the bottom banner and the medium rectangle. No fill, no banner.
  void ShowBanner() { bannerShowing_ = Fills(); }
  void HideBanner() { bannerShowing_ = false; }
  bool bannerShowing() const { return bannerShowing_; }
  void ShowMrec() { mrecShowing_ = Fills(); }
  void HideMrec() { mrecShowing_ = false; }
  bool mrecShowing() const { return mrecShowing_; }

  // [SECTION] App-open
  // Starts loading an app-open ad unless one is loading or ready: ready after kAppOpenLoadSeconds
  // (Fill) or kSlowSeconds (Slow), never with no fill.
  void LoadAppOpen();
  bool appOpenAvailable() const { return appOpen_ == AppOpenState::Ready; }
  // Shows the ready ad and uses it up; `onClosed` arrives on the next frame. False when none is ready.
  bool ShowAppOpen(std::function<void()> onClosed = {});
  bool appOpenShowing() const { return appOpen_ == AppOpenState::Showing; }
  int appOpensShown() const { return appOpensShown_; }

 private:
  enum class AppOpenState { None, Loading, Ready, Showing };
  static bool Fills() { return fillMode() != AdFillMode::NoFill; }

  bool interstitialShowing_ = false;
  int interstitialsShown_ = 0;
  bool bannerShowing_ = false;
  bool mrecShowing_ = false;
  AppOpenState appOpen_ = AppOpenState::None;
  int appOpensShown_ = 0;
};

}  // namespace gv
