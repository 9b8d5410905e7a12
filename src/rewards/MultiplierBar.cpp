/*
 * Runs a stepping arrow over a row of multiplier fields and pays the extra cash once a rewarded ad
 * is granted. AutoMoveArrow alternates a step (SmoothMoveArrow) with Arrive, which grows the field
 * just reached and picks the next one. currentMultiplier ties the parts together: it is where the
 * arrow heads, what the button shows and what DoubleReward pays. StopArrow clears isMoving, so the
 * running step still ends and Arrive then leaves the selection alone; the ad callback leads to
 * DoubleReward and, after a delay, to FuncToInvoke.
 */
#include "rewards/MultiplierBar.hpp"

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/RewardBarRules.hpp"
#include "rewards/RewardBarUi.hpp"
#include "services/Controller.hpp"

namespace gv {

void MultiplierBar::Awake() {
  // The name must match the string DoubleReward hands to Invoke, or the level is not left after
  // the payout.
  RegisterMethod("FuncToInvoke", [this] { FuncToInvoke(); });
}

void MultiplierBar::Start() {
  // Wired ahead of the arrow check below, so the button works even when the arrow cannot step; the
  // selection then stays on field 0.
  if (stopButton)
    stopButton->onClick.AddListener([self = Handle<MultiplierBar>(this)] {
      if (self) self->StopArrow();
    });
  scaling_.assign(multipliers.size(), RoutineId{});
  if (!arrow || multipliers.empty() || !multipliers.front()) {
    Log::Once("MultiplierBar.unwired", "MultiplierBar: no arrow or no fields; the arrow does not step");
    return;
  }
  // Only x comes from a field; the rest is the arrow's own position, so the steps stay horizontal.
  targetPosition = RewardBarUi::LocalPosition(arrow->gameObject()->transform());
  targetPosition.x = RewardBarUi::LocalPosition(multipliers.front()->gameObject()->transform()).x;
  // From the first frame the button shows what a stop would pay.
  RewardDetailText();
  StartCoroutine(AutoMoveArrow());
}

// [SECTION] Stepping

Routine MultiplierBar::AutoMoveArrow() {
  while (isMoving) {
    co_await SmoothMoveArrow();
    Arrive();
  }
}

// A step ends when the sum of deltaTime * moveSpeed reaches 1: at speed 1 and 0.02 s frames, about
// 50 frames. isMoving is not read here, which is what lets a step finish after a stop.
Routine MultiplierBar::SmoothMoveArrow() {
  if (!arrow) co_return;
  Transform* moving = arrow->gameObject()->transform();
  const Vector3 start = RewardBarUi::LocalPosition(moving);
  float progress = 0;
  while (progress < 1) {
    progress = std::clamp(progress + Time::deltaTime() * moveSpeed, 0.0f, 1.0f);
    moving->SetLocalPosition(Vector3::Lerp(start, targetPosition, progress));
    co_await nextFrame();
  }
  moving->SetLocalPosition(targetPosition);
}

// Turns a landed step into the next heading. With five fields last is 4: reaching field 3 forwards
// selects 4 and flips the direction at once, so reaching 4 selects 3. Flipping on selection rather
// than on arrival keeps the index inside the row.
void MultiplierBar::Arrive() {
  if (!arrow) return;
  if (Vector3::Distance(RewardBarUi::LocalPosition(arrow->gameObject()->transform()), targetPosition) >=
      positionThreshold)
    return;
  // -1 means that no field has grown yet.
  if (previousMultiplier != -1) ResetMultiplierScale(previousMultiplier);
  ScaleMultiplierUp(currentMultiplier);
  previousMultiplier = currentMultiplier;
  // Stopped: the arrow has landed on the field the button showed; the selection stays there.
  if (!isMoving) return;
  const int last = static_cast<int>(multipliers.size()) - 1;
  if (movingForward) {
    ++currentMultiplier;
    RewardDetailText();
    if (currentMultiplier >= last) movingForward = false;
  } else {
    --currentMultiplier;
    RewardDetailText();
    if (currentMultiplier <= 0) movingForward = true;
  }
  SetTargetPosition(currentMultiplier);
}

void MultiplierBar::SetTargetPosition(int index) {
  if (index < 0 || static_cast<size_t>(index) >= multipliers.size() || !multipliers[static_cast<size_t>(index)]) return;
  targetPosition.x = RewardBarUi::LocalPosition(multipliers[static_cast<size_t>(index)]->gameObject()->transform()).x;
}

// [SECTION] Growing and shrinking the fields

void MultiplierBar::ScaleMultiplierUp(int index) { ScaleField(index, scaleMultiplier, true); }

void MultiplierBar::ResetMultiplierScale(int index) {
  if (index < 0 || static_cast<size_t>(index) >= multipliers.size()) return;
  ScaleMultiplierDown(multipliers[static_cast<size_t>(index)]);
}

void MultiplierBar::ScaleMultiplierDown(Handle<RectTransform> multiplier) {
  for (size_t i = 0; i < multipliers.size(); ++i)
    if (multipliers[i] == multiplier) ScaleField(static_cast<int>(i), 1, false);
}

// `to` is a factor of the current scale when `relative`, else the end scale itself.
void MultiplierBar::ScaleField(int index, float to, bool relative) {
  if (index < 0 || static_cast<size_t>(index) >= multipliers.size()) return;
  const Handle<RectTransform> field = multipliers[static_cast<size_t>(index)];
  if (!field) return;
  if (scaling_.size() < multipliers.size()) scaling_.resize(multipliers.size());
  RoutineId& running = scaling_[static_cast<size_t>(index)];
  // Two routines must not write one field's scale, so the old one stops and the new one starts
  // from the scale it left.
  if (running) StopCoroutine(running);
  const Vector3 from = field->gameObject()->transform()->localScale();
  // Growing multiplies the current scale, while shrinking goes to a fixed 1: a field caught at 1.2
  // would grow to 1.8, but the next shrink still ends at 1, so growth does not pile up.
  const Vector3 end = relative ? from * to : Vector3(to, to, to);
  running = StartCoroutine(ScaleRoutine(field, from, end));
}

// scaleSpeed is added per frame, not per second: at 0.1 the change takes about ten frames,
// whatever the frame rate.
Routine MultiplierBar::ScaleRoutine(Handle<RectTransform> field, Vector3 from, Vector3 to) {
  float progress = 0;
  while (field) {
    progress += scaleSpeed;
    if (progress > 1) {
      field->gameObject()->transform()->SetLocalScale(to);
      co_return;
    }
    field->gameObject()->transform()->SetLocalScale(Vector3::Lerp(from, to, progress));
    co_await nextFrame();
  }
}

// [SECTION] Stop, ad and payout

void MultiplierBar::StopArrow() {
  if (stopRequested_) return;
  // Not reset here, so a second press cannot ask for another ad.
  stopRequested_ = true;
  isMoving = false;
  if (stopButton) stopButton->interactable = false;
  RewardMultiplyButton();
}

void MultiplierBar::RewardMultiplyButton() {
  Controller::RewardedVideo(
      [self = Handle<MultiplierBar>(this)](bool granted) {
        if (self && granted) self->DoubleReward();
      },
      "RewardMultiplied" + std::to_string(DataSaver::currentLevel));
}

int MultiplierBar::levelReward() const { return gameplayHandler ? gameplayHandler->LevelCashReward() : 0; }

void MultiplierBar::DoubleReward() {
  // A bar pays once.
  if (RewardMultiplied) return;
  RewardMultiplied = true;
  const int base = levelReward();
  // Only the part above the base is added: base 100 on a 3 field gives 300 - 100 = 200. Without a
  // handler the base is 0, and so is the extra.
  const int extra = GetReward(currentMultiplier) * base - base;
  DataSaver::Cash.Add(extra);
  if (gameplayHandler) {
    RewardBarUi::CountUp(gameplayHandler->TotalRewardLabel(), extra, kCountUpSeconds, this,
                         [self = Handle<MultiplierBar>(this)] {
                           if (self) self->PlayCoinCollectSound();
                         });
    gameplayHandler->UpdateCurrency();
  }
  if (Flare) Flare->SetActive(false);
  if (ParticlePanelAmountText) ParticlePanelAmountText->text = "You Got " + std::to_string(extra) + "Cash";
  if (CongratulationsSound && DataSaver::Sounds >= kSoundGate) CongratulationsSound->Play();
  if (ParticlePanel) ParticlePanel->SetActive(true);
  Invoke("FuncToInvoke", kLeaveAfterSeconds);
}

void MultiplierBar::FuncToInvoke() {
  if (gameplayHandler) gameplayHandler->Next();
}

int MultiplierBar::GetReward() const {
  return RewardMultiplied ? RewardDetailPrintInText() : levelReward();
}

int MultiplierBar::GetReward(int multiplierIndex) const { return FieldMultiplier(multiplierIndex); }

int MultiplierBar::RewardDetailPrintInText() const { return GetReward(currentMultiplier) * levelReward(); }

void MultiplierBar::RewardDetailText() {
  if (MultpliedRewardTextInBtn) MultpliedRewardTextInBtn->text = std::to_string(RewardDetailPrintInText());
}

void MultiplierBar::PlayCoinCollectSound() {
  if (!CoinCollectSound || DataSaver::Sounds < kSoundGate) return;
  // The count-up calls in on each changed number; the cooldown thins that to about 20 sounds in
  // its one second.
  if (!CoinSoundDue(Time::time(), lastCoinSoundTime, coinSoundCooldown)) return;
  CoinCollectSound->PlayOneShot(CoinCollectClip);
  lastCoinSoundTime = Time::time();
}

}  // namespace gv
