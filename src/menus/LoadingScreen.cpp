#include "menus/LoadingScreen.hpp"

#include <cmath>

#include "platform/audio/Audio.hpp"
#include "platform/math/Random.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/AdMob.hpp"
#include "services/AdsManager.hpp"

namespace gv {
namespace {
constexpr const char* kFirstEnvironment = "DesertEnvironment";
constexpr float kPhaseOneShare = 0.8f;  // of loadingDelay
constexpr float kPhaseTwoShare = 0.2f;
}  // namespace

void LoadingScreen::Start() {
  if (loadingUI) loadingUI->SetActive(true);
  if (AdsManager::Instance && !isSplash) AdsManager::ShowMREC();
  if (tipText && !loadingTips.empty()) StartCoroutine(RotateTips());
  StartCoroutine(Load());
}

Routine LoadingScreen::RotateTips() {
  // A random tip every 2 s while the elapsed count stays below D: with D = 3, at 0 s and 2 s.
  for (float elapsed = 0; elapsed < loadingDelay; elapsed += 2) {
    const int pick = Random::Range(0, static_cast<int>(loadingTips.size()));
    if (tipText) tipText->text = loadingTips[static_cast<size_t>(pick)];
    co_await waitRealtime(2);
  }
}

void LoadingScreen::Show(float fill) {
  fill_ = fill;
  if (LoadingBarFiller) LoadingBarFiller->SetFillAmount(fill);
  // The cast cuts off the fraction, so the small addition makes up for float rounding: a product
  // of 28.99999 shows 29%, not 28%.
  if (LoadingTextPercentage) LoadingTextPercentage->text = Cat(static_cast<int>(fill * 100 + 1e-4f), "%");
}

Routine LoadingScreen::Fill(float to, float seconds) {
  Tween t = Tween::To([this] { return fill_; }, [this](float v) { Show(v); }, to, seconds).SetUpdate(true).SetTarget(this);
  co_await until([t] { return !t.IsActive(); });
}

bool LoadingScreen::AppOpenStepApplies() const {
  const bool developmentRun = AdsManager::Instance && AdsManager::Instance->isEditor;
  return GlobalConstant::ShowAppOpen && !developmentRun && isSplash && !appOpenAlreadyShown;
}

Routine LoadingScreen::AppOpenStep() {
  if (DataSaver::FirstSession == 0) {
    DataSaver::FirstSession = 1;  // the very first launch shows no ad
    co_return;
  }
  appOpenAlreadyShown = true;
  // The whole step, the ad's loading and its showing, is bounded by one deadline. An ad that is
  // refused (the adapter shows none at stored level 0) leaves it ready but never showing, so the
  // wait ends at once rather than waiting for it to go away, which it never does.
  const double giveUpAt = Time::unscaledTime() + kAppOpenWaitSeconds;
  const auto timeUp = [giveUpAt] { return Time::unscaledTime() >= giveUpAt; };
  co_await until([timeUp] { return AdMob::IsAppOpenAdAvailable() || timeUp(); });
  if (!AdMob::IsAppOpenAdAvailable()) co_return;
  AdsManager::ShowAppOpen();
  co_await until([timeUp] { return !AdMob::IsAppOpenAdShowing() || timeUp(); });
}

Routine LoadingScreen::Load() {
  // Level 0 overrides the scene set by the caller, so the splash then leads to the first
  // environment and not to the menu.
  if (DataSaver::currentLevel == 0) sceneToLoad = kFirstEnvironment;
  Show(0);
  // With a loadingDelay of 3 the bar takes 2.4 s to reach 80% and 0.6 s for the rest, then stays
  // full for another 0.6 s; the ad step comes on top.
  co_await Fill(kPhaseOneShare, kPhaseOneShare * loadingDelay);
  if (AppOpenStepApplies()) co_await AppOpenStep();
  co_await Fill(1, kPhaseTwoShare * loadingDelay);
  co_await waitRealtime(kPhaseTwoShare * loadingDelay);
  // Time scale is global, so it is reset here to keep a paused or slowed game from carrying over
  // into the next scene.
  Time::SetTimeScale(1);
  SceneManager::LoadScene(sceneToLoad);
}

void LoadingScreen::PlayParticleDhuzzSound() {
  if (!ParticleDhuzzSound) return;
  // The splash plays it whatever the stored volume; elsewhere a volume below 0.05 counts as off.
  if (isSplash || DataSaver::Sounds >= 0.05f) ParticleDhuzzSound->Play();
}

}  // namespace gv
