/*
 * Checks three timed features at start and then once a second, and sets each one's lock, countdown
 * text and animation to match. Start must load the three start moments before its first check, and
 * the repeating call finds its method by the name registered in Awake. The state is worked out
 * afresh from UTC time on each check, while the lock object's active flag tells whether the unlock
 * action is still due. ShowInfo works apart from this, with one coroutine at a time for the
 * explanatory texts.
 */
#include "menus/FirstTimeUnlockManager.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/tween/TweenAnimation.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr const char* kUpdateUnlockStatus = "UpdateUnlockStatus";

// The whole text must be a number in DateTime's range: "12x", "-5", an empty text and a value too
// large for int64_t all give nullopt.
std::optional<int64_t> ParseTicks(const std::string& text) {
  int64_t ticks = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
  if (ec != std::errc() || ptr != end || ticks < 0 || ticks > DateTime::kMaxTicks) return std::nullopt;
  return ticks;
}

void Show(const Handle<GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void FirstTimeUnlockManager::Awake() {
  RegisterMethod(kUpdateUnlockStatus, [this] { UpdateUnlockStatus(); });
}

void FirstTimeUnlockManager::Start() {
  luckySpinStartTime = InitializeStartTime(DataSaver::LuckySpinStartTime);
  achievementsStartTime = InitializeStartTime(DataSaver::AchievementsStartTime);
  dailyRewardStartTime = InitializeStartTime(DataSaver::DailyRewardStartTime);
  UpdateUnlockStatus();
  InvokeRepeating(kUpdateUnlockStatus, kRefreshSeconds, kRefreshSeconds);
}

DateTime FirstTimeUnlockManager::InitializeStartTime(const StringPref& savedValue) {
  const std::string stored = savedValue.Get();
  if (!stored.empty()) {
    if (const auto ticks = ParseTicks(stored)) return DateTime::FromTicks(*ticks);
    // An unreadable moment reads as none: the feature counts from now.
    Log::Warning(Cat("the stored ", savedValue.key(), " \"", stored,
                     "\" is not a tick count; the feature counts from now"));
  }
  // Stored at once, so the next launch finds this same moment and the wait does not begin again.
  const DateTime now = DateTime::UtcNow();
  savedValue.Set(std::to_string(now.Ticks()));
  return now;
}

void FirstTimeUnlockManager::UpdateUnlockStatus() {
  UpdateFeature(luckySpinStartTime, luckySpinUnlockHours, luckySpinLock, luckySpinTimerText, luckySpinAnim, true,
                [this] { Show(OriginalTimerLuckySpin, true); });
  UpdateFeature(achievementsStartTime, achievementsUnlockHours, achievementsLock, achievementsTimerText,
                achievementsAnim, false, {});
  UpdateFeature(dailyRewardStartTime, dailyRewardUnlockHours, dailyRewardLock, dailyRewardTimerText,
                dailyRewardAnim, false, [] {
                  // The action can run again on a later launch, when the lock is found up once
                  // more; the stored flag keeps that run from wiping the claim progress.
                  if (DataSaver::DailyRewardUnlocked) return;
                  // A fresh calendar: day 1, claimable at once.
                  DataSaver::DailyRewardUnlocked = true;
                  DataSaver::ClaimedDay = 0;
                  DataSaver::LastClaimTime = std::string();
                });
}

void FirstTimeUnlockManager::UpdateFeature(DateTime startTime, float unlockHours, const Handle<GameObject>& lockObject,
                                           const Handle<Text>& timerText, const Handle<TweenAnimation>& anim,
                                           bool isLuckySpinWheel, const std::function<void()>& onUnlock) {
  const double elapsed = DateTime::UtcNow().SecondsSince(startTime);
  if (elapsed >= static_cast<double>(unlockHours) * 3600.0) {
    // Hiding the lock first makes the animation and the action run once; later checks only rewrite
    // the text. Without a lock object neither runs.
    if (lockObject && lockObject->activeSelf()) {
      lockObject->SetActive(false);
      if (anim) anim->DORestart();
      if (onUnlock) onUnlock();
    }
    if (timerText) timerText->text = "Unlocked!";
    return;
  }
  if (timerText) timerText->text = CountdownText(elapsed, unlockHours);
  // Runs on every check while time is left, so a clock turned back after the unlock brings the
  // lock up again.
  Show(lockObject, true);
  if (anim) anim->DOPause();
  if (isLuckySpinWheel) Show(OriginalTimerLuckySpin, false);
}

std::string FirstTimeUnlockManager::CountdownText(double elapsedSeconds, float unlockHours) {
  const double period = static_cast<double>(unlockHours) * 3600.0;
  // Before the start (a clock turned back) the whole period is left, never more.
  const double remaining = std::clamp(period - elapsedSeconds, 0.0, period);
  // With 8 hours and 3725.5 s elapsed, 25074.5 s remain; floored to 25074 that is 6 h, 417 % 60 =
  // 57 min and 54 s, shown as "06:57:54".
  const auto whole = static_cast<int64_t>(std::floor(remaining));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                static_cast<long long>(whole / 60 % 60), static_cast<long long>(whole % 60));
  return text;
}

void FirstTimeUnlockManager::ShowInfo(int index) {
  const auto count = static_cast<int>(TextOnLockedItemInfo.size());
  if (IsRunning(infoRoutine_)) {
    // Stopping the coroutine skips the hide after its wait, so the text still showing is hidden
    // here.
    if (tempIndex >= 0 && tempIndex < count) Show(TextOnLockedItemInfo[static_cast<size_t>(tempIndex)], false);
    StopCoroutine(infoRoutine_);
  }
  // Recorded even when out of range, which is why the hide above checks the range again.
  tempIndex = index;
  if (index < 0 || index >= count) return;
  infoRoutine_ = StartCoroutine(InfoRoutine(index));
}

Routine FirstTimeUnlockManager::InfoRoutine(int index) {
  const Handle<GameObject> info = TextOnLockedItemInfo[static_cast<size_t>(index)];
  Show(info, true);
  co_await wait(kInfoSeconds);
  Show(info, false);
}

void FirstTimeUnlockManager::DebugAddTwoHoursToLuckySpin() {
  // An earlier start counts as two more hours elapsed; storing it keeps the gain for the next
  // launch.
  luckySpinStartTime = luckySpinStartTime.AddSeconds(-2 * 3600.0);
  DataSaver::LuckySpinStartTime = std::to_string(luckySpinStartTime.Ticks());
  UpdateUnlockStatus();
}

}  // namespace gv
