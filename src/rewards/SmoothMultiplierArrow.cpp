/*
 * Sweeps an arrow over the multiplier fields with one endless tween and pays the level's cash
 * multiplied after a granted ad. The tween's update callback runs UpdateVisuals, which keeps
 * currentIndex on the field nearest to the arrow; the button kills the tween, so the index freezes
 * and PayOut reads it. Start takes baseReward before the sweep begins, because the shown and the
 * paid amounts both rest on it. From the ad callback, control goes through GiveReward to PayOut
 * and, four seconds later, to the controller's Next.
 */
#include "rewards/SmoothMultiplierArrow.hpp"

#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/DOVirtual.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/RewardBarUi.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"

namespace gv {

void SmoothMultiplierArrow::Start() {
  if (gameplayHandler) baseReward = gameplayHandler->LevelCashReward();
  if (rewardButton)
    rewardButton->onClick.AddListener([self = Handle<SmoothMultiplierArrow>(this)] {
      if (self) self->OnRewardButtonPressed();
    });
  StartSmoothArrow();
}

void SmoothMultiplierArrow::StartSmoothArrow() {
  if (!arrow || multiplierPositions.empty() || !multiplierPositions.front() || !multiplierPositions.back()) {
    Log::Once("SmoothMultiplierArrow.unwired", "SmoothMultiplierArrow: no arrow or no fields; the arrow does not sweep");
    return;
  }
  Transform* moving = arrow->gameObject()->transform();
  Vector3 start = RewardBarUi::LocalPosition(moving);
  start.x = RewardBarUi::LocalPosition(multiplierPositions.front()->gameObject()->transform()).x;
  // The tween starts from where the arrow stands, so the arrow is put on the first field before
  // it; Yoyo then swings it between the two end fields until the tween is killed.
  moving->SetLocalPosition(start);
  const float end = RewardBarUi::LocalPosition(multiplierPositions.back()->gameObject()->transform()).x;
  arrowTween = DOLocalMoveX(moving, end, moveDuration)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(-1, LoopType::Yoyo)
                   .OnUpdate([self = Handle<SmoothMultiplierArrow>(this)] {
                     if (self) self->UpdateVisuals();
                   });
}

int SmoothMultiplierArrow::multiplierAt(int index) const {
  return index >= 0 && static_cast<size_t>(index) < multiplierValues.size() ? multiplierValues[static_cast<size_t>(index)]
                                                                           : 0;
}

void SmoothMultiplierArrow::UpdateVisuals() {
  if (!arrow) return;
  std::vector<float> centres;
  // An absent field keeps its slot with a far-off centre of 1e30, so indices still match the
  // multipliers and a present field wins over it.
  for (const Handle<RectTransform>& field : multiplierPositions)
    centres.push_back(field ? RewardBarUi::LocalPosition(field->gameObject()->transform()).x : 1e30f);
  const int nearest = NearestField(centres, RewardBarUi::LocalPosition(arrow->gameObject()->transform()).x);
  // Text and scales change only with the selection, not on each tween update. With centres 0, 100,
  // 200 and the arrow at 60, field 1 is nearest, and a base of 100 shows 300.
  if (nearest < 0 || nearest == currentIndex) return;
  currentIndex = nearest;
  if (rewardText) rewardText->text = std::to_string(baseReward * multiplierAt(currentIndex));
  for (size_t i = 0; i < multiplierObjects.size(); ++i) {
    Transform* view = multiplierObjects[i];
    if (!view) continue;
    // Ends a scale tween still under way, so that two do not write the same scale.
    DOKill(view);
    DOScale(view, static_cast<int>(i) == currentIndex ? kSelectedScale : 1.0f, kScaleSeconds).SetEase(Ease::OutBack);
  }
}

void SmoothMultiplierArrow::OnRewardButtonPressed() {
  if (stopped_) return;
  stopped_ = true;
  // There is no tween to kill if StartSmoothArrow returned early.
  if (arrowTween.IsActive()) arrowTween.Kill();
  if (rewardButton) rewardButton->interactable = false;
  Controller::RewardedVideo(
      [self = Handle<SmoothMultiplierArrow>(this)](bool granted) {
        if (!self || !granted) return;
        if (self->gameplayHandler) {
          self->gameplayHandler->IncreaseMultiplierBarUsed();
          self->gameplayHandler->IncreaseRwdAdsWatched();
        }
        self->GiveReward();
      },
      "RewardMultiplied" + std::to_string(DataSaver::currentLevel));
}

void SmoothMultiplierArrow::GiveReward() {
  // A bar pays once: a second grant or a later call must not pay the level again.
  if (paid_) return;
  paid_ = true;
  if (gameObject()->activeInHierarchy()) {
    StartCoroutine(WaitForDeactivation());
    return;
  }
  // Hidden meanwhile: a routine cannot run here, but the watched ad is still paid and the level
  // still left.
  PayOut();
  // The same four-second wait as in WaitForDeactivation, but run by a tween instead of a routine.
  // The callback holds its own copy of the handler and tests it when the time is up.
  DOVirtual::DelayedCall(static_cast<float>(kLeaveAfterSeconds), [handler = gameplayHandler] {
    if (handler) handler->Next();
  }).SetTarget(this);
}

Routine SmoothMultiplierArrow::WaitForDeactivation() {
  // Paid before the wait, so the cash is booked even if the routine is cut short.
  PayOut();
  co_await wait(kLeaveAfterSeconds);
  if (gameplayHandler) gameplayHandler->Next();
}

void SmoothMultiplierArrow::PayOut() {
  const int reward = baseReward * multiplierAt(currentIndex);
  // The count-up already paid the base once: take it back and pay the multiplied reward.
  DataSaver::Cash.Add(-baseReward);
  // Base 100 on the 5 field: -100 + 500 is a net gain of 400, while the label counts up to the
  // full 500.
  DataSaver::Cash.Add(reward);
  const int level = DataSaver::GlobalLevels;
  AnalyticsManager::AdjustAssetEventForCalling(
      AssetUsageType::Asset_Earn, AdjustEventsData::CashEarned(level, reward, "Reward_Multiplier_Bar", "Rewarded"));
  // Sent after both cash changes, so the reported balance includes the payout.
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                               AdjustEventsData::Balance(level, DataSaver::Gold, DataSaver::Cash));
  if (gameplayHandler) {
    gameplayHandler->SetLevelCashReward(reward);
    RewardBarUi::CountUp(gameplayHandler->TotalRewardLabel(), reward, kCountUpSeconds, this,
                             [self = Handle<SmoothMultiplierArrow>(this)] {
                               if (self) self->PlayCoinCollectSound();
                             });
  }
  if (ParticlePanelAmountText) ParticlePanelAmountText->text = "You Got " + std::to_string(reward) + " Cash";
  if (CongratulationsSound && DataSaver::Sounds >= kSoundGate) CongratulationsSound->Play();
  if (ParticlePanel) ParticlePanel->SetActive(true);
  if (gameplayHandler) gameplayHandler->UpdateCurrency();
}

void SmoothMultiplierArrow::PlayCoinCollectSound() {
  if (!CoinCollectSound || DataSaver::Sounds < kSoundGate) return;
  // The count-up may change the number on each frame; the cooldown keeps the sounds apart.
  if (!CoinSoundDue(Time::time(), lastCoinSoundTime, coinSoundCooldown)) return;
  CoinCollectSound->PlayOneShot(CoinCollectClip);
  lastCoinSoundTime = Time::time();
}

}  // namespace gv
