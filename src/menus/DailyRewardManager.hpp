#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "menus/content/DailyRewardsDef.hpp"
#include "platform/core/Core.hpp"
#include "platform/ui/UiLayout.hpp"
#include "rewards/SpriteLook.hpp"

namespace gv {

class Button;
class DateTime;
class Image;

// The reward calendar of the menu: a cycle of days, each with its rewards, claimed one a local
// calendar day and in order. A whole calendar day without a claim starts the cycle again at day 1,
// and after the last day it starts again too. The calendar panel opens by itself once a launch
// when a claim is possible and the feature is unlocked.
//
// Today is the machine's local date, stored as "yyyyMMdd". A clock turned back to a day before the
// last claim counts as that day already claimed: the player gets no second claim by turning the
// date back and forth.
//
// [SECTION] Days and claims
// [SECTION] Pop-up
// [SECTION] Test actions
class DailyRewardManager : public Behaviour {
 public:
  // One day of the calendar as the scene shows it: the content's day and its two marks.
  struct DayView {
    DailyReward day;
    Handle<GameObject> selectedObj;  // the highlight of the day that can be claimed today
    Handle<GameObject> claimedObj;   // the tick of a claimed day
  };

  std::vector<DayView> dailyRewards;
  Handle<Button> claimButton;
  float autoDisableDelay = 2.5f;  // seconds the claimed-rewards pop-up stays
  Handle<GameObject> rewardPopup;
  Handle<Transform> rewardPopupListContainer;
  UiNode rewardPopupItemTemplate;  // one row: child 0 an image, child 1 a text
  Handle<Button> closePopupButton;
  SpriteLook claimAvailableSprite, claimedSprite;
  Handle<GameObject> claimAvailableText, claimedText;
  int currentDay = 1;  // the day (1..N) the next claim pays, or the day claimed today
  // How a row draws the icon a reward names (its tint); an icon without a look keeps the template's.
  std::unordered_map<std::string, SpriteLook> iconLooks;

  // [SECTION] Days and claims
  void ClaimReward();
  bool CanClaimToday() const;
  int GetCurrentDay() const;
  void CheckMissedDay();
  void UpdateRewardUI();
  int DayCount() const { return static_cast<int>(dailyRewards.size()); }
  bool PopupRunning() const { return IsRunning(popupRoutine_); }

  // [SECTION] Test actions
  void FastForwardToNextDay();
  void FastForwardToMissedDay();

 protected:
  void Start() override;
  void Update() override;

 private:
  // Whether today's claim is done: the stored date is today or, with a clock turned back, later.
  bool ClaimedForToday() const;
  static int StoredClaimedDay();
  void AddRow(const RewardItem& item, int index);
  void PayReward(const RewardItem& item, GameObject* row);
  void HidePopup();
  Routine PopupRoutine();

  RoutineId popupRoutine_;
};

}  // namespace gv
