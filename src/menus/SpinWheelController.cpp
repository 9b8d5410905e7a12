/*
 * Runs the prize wheel from button press to payout, along with the stored spin count and the
 * countdown to the next free spin. A press either starts a spin or asks for an ad whose reward
 * starts one; the prize is drawn at the start, and the frame update only turns the wheel to it,
 * holds and lands. Closing the panel on the way pays at once without the pop-up. The phase decides
 * what a frame does, while isSpinning blocks new spins until the prize is paid. Starting a spin
 * stores count and time, and the countdown is picked up from these when the wheel is made ready
 * again.
 */
#include "menus/SpinWheelController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "menus/MainMenuManagerScript.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/math/Random.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"

namespace gv {
namespace {
// Registration, delayed call and cancel must use this same name, or the cancel would miss the
// pending hide.
constexpr const char* kHideRewardPopup = "HideRewardPopup";
constexpr Color kFreeSpinColour{0.2f, 0.6f, 0.3f, 1};
constexpr Color kAdSpinColour{0.75f, 0.45f, 0.1f, 1};

void SetText(const Handle<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// Call this after the prize has been added, since the second event reports the balance as it
// stands now. The cash event serves as the base for gold too, with its asset name replaced.
void EarnEvents(const char* asset, int amount) {
  const int level = DataSaver::GlobalLevels;
  AdjustEventsData earn = AdjustEventsData::CashEarned(level, amount, "Spin_Wheel", "Free");
  earn.asset = asset;
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Earn, earn);
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                               AdjustEventsData::Balance(level, DataSaver::Gold, DataSaver::Cash));
}

}  // namespace

// The rewards have to be in place before Start, which writes the sector labels from them.
void SpinWheelController::Configure(const SpinWheelDef& def) {
  rewards = def.rewards;
  fullSpins = def.fullSpins;
  autoDisableDelay = def.autoDisableDelay;
  maxSpinsPerCycle = def.maxSpinsPerCycle;
  cooldownHours = def.cooldownHours;
}

void SpinWheelController::Awake() {
  instance = this;
  RegisterMethod(kHideRewardPopup, [this] { HideRewardPopup(); });
}

void SpinWheelController::Start() {
  PopulateWheel();
  if (rewardPopup) rewardPopup->SetActive(false);
  // Loading may set the used spins back to zero, so it comes before the button and counter are
  // drawn.
  LoadSpinData();
  UpdateSpinUI();
  // Taking the present state as the first one keeps a panel that starts closed from counting as
  // just closed.
  panelWasOpen_ = panel && panel->activeInHierarchy();
}

void SpinWheelController::Update() {
  if (panel) {
    const bool open = panel->activeInHierarchy();
    // Only the change from open to closed counts. It is handled before the spin step, so a spin
    // ended here is already idle and does not move again in this frame.
    if (panelWasOpen_ && !open) OnPanelClosed();
    panelWasOpen_ = open;
  }
  if (phase_ != Phase::Idle) StepSpin(Time::deltaTime());
  if (isCooldownActive) TickCountdown();
}

void SpinWheelController::OnDestroy() {
  // A newer controller that has taken over the instance is left in place.
  if (instance.get() == this) instance = Handle<SpinWheelController>();
}

// [SECTION] Spin

void SpinWheelController::OnSpinButtonPressed() {
  // A press while the wheel turns does nothing: it must not ask for an ad either.
  if (isSpinning) return;
  // With one spin per cycle, a count of 0 spins free and a count of 1 leads to the ad.
  if (currentSpins >= maxSpinsPerCycle) {
    ShowRewardedAd();
    return;
  }
  if (MainMenuManagerScript* menu = MainMenuManagerScript::Instance())
    if (menu->settingsManager) menu->settingsManager->PlayButtonClick();
  StartSpin();
}

void SpinWheelController::ShowRewardedAd() {
  Controller::RewardedVideo([self = Handle<SpinWheelController>(this)](bool granted) {
    // The answer may come after this object is gone, hence the handle. An ad that was not granted
    // changes nothing.
    if (granted && self) self->RewardedAdSimulated();
  }, kPlacement);
}

void SpinWheelController::RewardedAdSimulated() {
  // The ad gives one spin back and StartSpin uses it again, so the count goes 1, 0, 1 and the next
  // press asks for an ad once more.
  currentSpins = std::max(0, currentSpins - 1);
  UpdateSpinUI();
  StartSpin();
}

void SpinWheelController::StartSpin() {
  if (isSpinning) return;
  if (rewards.empty()) {
    Log::Once("SpinWheelController.empty", "the spin wheel has no rewards (menus/spin_wheel.json not loaded); no spin");
    return;
  }
  isSpinning = true;
  if (CrossBtn) CrossBtn->SetActive(false);
  if (spinButton) spinButton->interactable = false;
  // The spin is counted and stored before the wheel moves, so it stays used even if the turn is
  // never seen to its end.
  currentSpins += 1;
  SaveSpinData();
  // The prize is settled here; the turn that follows only shows it.
  index = Random::Range(0, static_cast<int>(rewards.size()));
  length_ = Random::Range(kMinSpinSeconds, kMaxSpinSeconds);
  start_ = angle;
  // The wheel turns in the negative direction. From 0 to sector 2 with 4 full spins the turn is
  // 270 + 1440 = 1710, so the target is -1710, which is the same position as 90 degrees and lies
  // in sector 2.
  target_ = start_ - TotalTurn(start_, index, fullSpins);
  lastSector_ = SectorOf(start_);
  elapsed_ = 0;
  phase_ = Phase::Turning;
  if (Trace::enabled()) Trace::Record({{"kind", "spin"}, {"index", index}, {"seconds", length_}});
  // An ad's reward that arrives after the panel closed: the spin it bought pays at once.
  if (panel && !panel->activeInHierarchy()) FinishSpinNow();
}

void SpinWheelController::StepSpin(double dt) {
  if (phase_ == Phase::Holding) {
    holdLeft_ -= dt;
    if (holdLeft_ <= 0) Land();
    return;
  }
  elapsed_ += dt;
  // Clamping keeps a long frame from carrying the wheel past its target, and a length of zero
  // counts as finished.
  const double t = length_ > 0 ? std::clamp(elapsed_ / length_, 0.0, 1.0) : 1.0;
  // Halfway through the time the ease gives 1 - 0.125 = 0.875, so most of the turn is done early
  // and the wheel slows towards the end.
  SetAngle(start_ + (target_ - start_) * Eased(t));
  const int sector = SectorOf(angle);
  // A frame that crosses several boundaries still plays a single tick.
  if (sector != lastSector_) {
    if (MainMenuManagerScript* menu = MainMenuManagerScript::Instance()) menu->PlaySound(menu->SpinWheelSound.get());
    lastSector_ = sector;
  }
  if (elapsed_ >= length_) {
    // The full turns are dropped here: -1710 becomes -270, the same position on screen, so the
    // angle does not grow from spin to spin.
    SetAngle(RestAngle(index));
    phase_ = Phase::Holding;
    holdLeft_ = kHoldSeconds;
  }
}

// Paying and showing the prize frees the close button, but the spin button stays off until the
// pop-up is hidden.
void SpinWheelController::Land() {
  phase_ = Phase::Idle;
  ShowReward(rewards[static_cast<size_t>(index)]);
  isSpinning = false;
  if (CrossBtn) CrossBtn->SetActive(true);
}

// Covers both the turn and the hold, as neither has paid yet. Going idle first means Land cannot
// follow and pay a second time. The wheel is left on its sector, and the next spin is measured
// from there.
void SpinWheelController::FinishSpinNow() {
  phase_ = Phase::Idle;
  Pay(rewards[static_cast<size_t>(index)]);
  isSpinning = false;
  if (CrossBtn) CrossBtn->SetActive(true);
  if (rewardPopup) rewardPopup->SetActive(false);
  SetSpinReady();
  SetAngle(RestAngle(index));
}

void SpinWheelController::OnPanelClosed() {
  if (phase_ != Phase::Idle) {
    FinishSpinNow();
  } else if (rewardPopup && rewardPopup->activeSelf()) {
    // Its delayed hide is cancelled with it, so it cannot act on a later spin.
    HideRewardPopup();
  }
}

// [SECTION] Reward and pop-up

void SpinWheelController::Pay(const Reward& reward) {
  MainMenuManagerScript* menu = MainMenuManagerScript::Instance();
  // Only cash and gold refresh the currency read-outs and send earn events. A name that matches
  // none of the four pays nothing.
  if (reward.rewardName == "CASH") {
    DataSaver::Cash.Add(reward.amount);
    if (menu) menu->UpdateAllCurrency();
    EarnEvents("Cash", reward.amount);
  } else if (reward.rewardName == "GOLD") {
    DataSaver::Gold.Add(reward.amount);
    if (menu) menu->UpdateAllCurrency();
    EarnEvents("Gold", reward.amount);
  } else if (reward.rewardName == "GRENADE") {
    DataSaver::GrenadeCount.Add(reward.amount);
  } else if (reward.rewardName == "AIRSTRIKE") {
    DataSaver::AirstrikeCount.Add(reward.amount);
  }
}

void SpinWheelController::ShowReward(const Reward& reward) {
  Pay(reward);
  if (popupIcon) {
    popupIcon->sprite = reward.icon;
    popupIcon->color = reward.color;
  }
  SetText(popupText, Cat(reward.rewardName, " x", reward.amount));
  if (rewardPopup) rewardPopup->SetActive(true);
  // Below a Sounds setting of 0.05 the pop-up stays silent.
  if (MainMenuManagerScript* menu = MainMenuManagerScript::Instance())
    if (menu->RewardPopUpSound && DataSaver::Sounds >= 0.05f) menu->RewardPopUpSound->Play();
  // Dropping an earlier hide first leaves one pending, timed from this pop-up.
  CancelInvoke(kHideRewardPopup);
  Invoke(kHideRewardPopup, autoDisableDelay);
}

void SpinWheelController::HideRewardPopup() {
  // Closed early by its button: the pending auto-hide goes too, or it would fire into the next
  // spin (wheel back to 0 and the spin button live while turning).
  CancelInvoke(kHideRewardPopup);
  if (rewardPopup) rewardPopup->SetActive(false);
  // The next spin after a pop-up therefore starts from 0.
  SetAngle(0);
  SetSpinReady();
}

// StartSpin stores the time but does not start the countdown; the load at the end does that, by
// reading the stored time back.
void SpinWheelController::SetSpinReady() {
  UpdateSpinUI();
  if (spinButton) spinButton->interactable = true;
  LoadSpinData();
}

void SpinWheelController::SetAngle(double degrees) {
  angle = degrees;
  if (wheel) wheel->SetRotationZ(static_cast<float>(degrees));
  // The chips turn with the wheel as its children, so the opposite angle cancels its rotation.
  for (const Handle<RectTransform>& chip : uprightSectors)
    if (chip) chip->SetRotationZ(static_cast<float>(-degrees));
}

// [SECTION] Stored cycle and countdown

void SpinWheelController::SaveSpinData() {
  // Each spin, paid for by an ad or not, stores a new time, so the cycle runs from the latest one.
  DataSaver::SpinCount = currentSpins;
  DataSaver::SpinTime = DateTime::Now().ToString();
}

void SpinWheelController::LoadSpinData() {
  currentSpins = DataSaver::SpinCount;
  const std::string stored = DataSaver::SpinTime;
  // No stored time means there is no cycle to wait for.
  if (stored.empty()) {
    ShowAvailable();
    return;
  }
  // The earliest date stands in for unreadable text, which makes the cycle look long finished.
  DateTime saved = DateTime::MinValue();
  if (const auto parsed = DateTime::TryParse(stored)) {
    saved = *parsed;
  } else {
    Log::Warning(Cat("SpinTimeString \"", stored, "\" is not a date-time (MM/dd/yyyy HH:mm:ss): read as ",
                     saved.ToString(), ", a finished cycle"));
  }
  // A moment after now (the clock was set back) counts as a running cycle: the countdown's first
  // tick holds it to one cycle from now.
  const DateTime now = DateTime::Now();
  // With 8 hours the period is 28800 seconds. A spin stored at 10:00 and read at 12:00 is 7200
  // seconds old, so the next free spin is at 18:00 and 06:00:00 is shown.
  if (now.SecondsSince(saved) < period()) {
    nextFreeSpinTime = saved.AddSeconds(period());
    isCooldownActive = true;
    ShowRemaining(std::min(nextFreeSpinTime.SecondsSince(now), period()));
    return;
  }
  // The reset is made in memory only, and a later load with the same stored time comes to the same
  // result.
  currentSpins = 0;
  ShowAvailable();
}

void SpinWheelController::TickCountdown() {
  const DateTime now = DateTime::Now();
  double remaining = nextFreeSpinTime.SecondsSince(now);
  if (remaining > period()) {
    // The clock was set back behind the latest spin: the cycle counts from now, with the spins
    // as they are, so it neither gives a second free spin nor shows more than one cycle to wait.
    Log::Warning(Cat("the clock stands before the spin wheel's latest spin (", std::string(DataSaver::SpinTime),
                     "): its cycle restarts at ", now.ToString()));
    nextFreeSpinTime = now.AddSeconds(period());
    DataSaver::SpinTime = now.ToString();
    remaining = period();
  }
  if (remaining <= 0) {
    // The count is cleared first because both the save and the redraw below read it.
    currentSpins = 0;
    ShowAvailable();
    SaveSpinData();
    UpdateSpinUI();
    return;
  }
  ShowRemaining(remaining);
}

void SpinWheelController::ShowAvailable() {
  // Clearing the flag also stops the countdown's tick in Update.
  isCooldownActive = false;
  SetText(timerTextInPanel, kFreeSpinAvailable);
  SetText(timerTextONMM, kSpinAvailable);
}

void SpinWheelController::ShowRemaining(double seconds) {
  const std::string text = Countdown(seconds);
  SetText(timerTextInPanel, text);
  SetText(timerTextONMM, text);
}

void SpinWheelController::UpdateSpinUI() {
  // The counter shows what is left, "1/1" before the free spin and "0/1" after it. A count above
  // the maximum still shows 0.
  SetText(spinCounterText, Cat(std::max(0, maxSpinsPerCycle - currentSpins), "/", maxSpinsPerCycle));
  // Picture, colour and label all follow this one test, the same one the press uses, so the button
  // says what it will do.
  const bool free = currentSpins < maxSpinsPerCycle;
  if (spinButton) {
    if (auto* image = spinButton->gameObject()->GetComponent<Image>()) {
      image->sprite = free ? defaultSpinSprite : watchAdSprite;
      image->color = free ? kFreeSpinColour : kAdSpinColour;
    }
  }
  SetText(spinButtonText, free ? "SPIN" : "WATCH AD TO SPIN");
}

void SpinWheelController::PopulateWheel() {
  // The shorter list sets the end, so surplus labels or rewards are left alone.
  for (size_t i = 0; i < rewardTexts.size() && i < rewards.size(); ++i) SetText(rewardTexts[i], Cat("x", rewards[i].amount));
}

// [SECTION] Rules (pure)

double SpinWheelController::RestAngle(int index) {
  // Sector 2 gives 360 - 90 = 270 and rests at -270; sector 7 gives 45 and rests at -45.
  const double rest = std::fmod(360.0 - anglePerReward * index, 360.0);
  return rest == 0 ? 0.0 : -rest;  // sector 0 rests at 0, not at -0
}

double SpinWheelController::TotalTurn(double startAngle, int index, int fullSpins) {
  // fmod keeps the sign of its first operand, so a negative distance is lifted by one turn. From
  // -270 to sector 0 it is -270, then 90, and with 4 full spins the wheel turns 1530 degrees.
  double toSector = std::fmod(startAngle - RestAngle(index), 360.0);
  if (toSector < 0) toSector += 360;
  return toSector + 360.0 * fullSpins;
}

int SpinWheelController::SectorOf(double angle) {
  // Adding a turn between the two remainders brings negative angles into 0 to 360: -10 becomes
  // 350, which is sector 7.
  const double within = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
  return static_cast<int>(std::floor(within / anglePerReward));
}

std::string SpinWheelController::Countdown(double seconds) {
  // Fractions are cut off and negative times count as zero. 3661.9 seconds gives 01:01:01, and
  // hours above 99 simply take more digits.
  const auto whole = static_cast<int64_t>(std::max(0.0, std::floor(seconds)));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
  return text;
}

}  // namespace gv
