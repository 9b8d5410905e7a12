#pragma once

#include <vector>
#include <functional>
#include <string>

#include "platform/core/Core.hpp"
#include "platform/core/DateTime.hpp"
#include "progress/Pref.hpp"

namespace gv {

class Text;
class TweenAnimation;

// Three features of the main page open only some time after the player first saw them: the spin
// wheel after 8 hours, the achievements after 12 and the daily reward after 24, counted in UTC from
// the first menu start, so a change of time zone moves none of them. Until then each button wears
// a lock with a countdown; tapping a lock shows its explanatory text for 2 seconds.
//
// A lock is authored shown: a feature unlocks (its animation restarted, its unlock action run)
// when this manager finds its time passed with the lock still up, which includes the first check
// of a later launch. The daily reward's unlock sets up a fresh calendar, once.
class FirstTimeUnlockManager : public Behaviour {
 public:
  std::vector<Handle<GameObject>> TextOnLockedItemInfo;  // one per locked item
  Handle<GameObject> luckySpinLock, achievementsLock, dailyRewardLock;
  Handle<GameObject> OriginalTimerLuckySpin;  // the wheel's own countdown, hidden while locked
  Handle<Text> luckySpinTimerText, achievementsTimerText, dailyRewardTimerText;
  float luckySpinUnlockHours = 8;
  float achievementsUnlockHours = 12;
  float dailyRewardUnlockHours = 24;
  Handle<TweenAnimation> luckySpinAnim, achievementsAnim, dailyRewardAnim;
  DateTime luckySpinStartTime, achievementsStartTime, dailyRewardStartTime;  // UTC
  int tempIndex = 0;

  static constexpr double kInfoSeconds = 2;
  static constexpr double kRefreshSeconds = 1;

  void ShowInfo(int index);
  void UpdateUnlockStatus();
  void UpdateFeature(DateTime startTime, float unlockHours, const Handle<GameObject>& lockObject,
                     const Handle<Text>& timerText, const Handle<TweenAnimation>& anim, bool isLuckySpinWheel,
                     const std::function<void()>& onUnlock);
  // The stored first-seen moment, or now (UTC) stored when there is none yet.
  static DateTime InitializeStartTime(const StringPref& savedValue);
  void DebugAddTwoHoursToLuckySpin();

  // "HH:MM:SS" of what is left of `unlockHours` after `elapsedSeconds`: whole hours, then the
  // minutes and seconds, each truncated. A clock turned back shows no more than the whole period.
  static std::string CountdownText(double elapsedSeconds, float unlockHours);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine InfoRoutine(int index);
  RoutineId infoRoutine_;
};

}  // namespace gv
