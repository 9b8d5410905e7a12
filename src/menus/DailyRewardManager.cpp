/*
 * Runs the daily reward calendar from two saved values: the date of the last claim and the number
 * of days claimed in the current cycle. Start drops a broken streak, works out the current day and
 * may open the calendar; a claim then pays that day's items, saves both values and starts the
 * pop-up routine. The routine redraws the cells, waits, and steps back out of the calendar, while
 * Update stops it if the calendar closes first. currentDay counts from 1, the cells and
 * dailyRewards from 0.
 */
#include "menus/DailyRewardManager.hpp"

#include <algorithm>

#include "menus/MainMenuManagerScript.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/DateTime.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/AnalyticsManager.hpp"

namespace gv {
namespace {

constexpr float kRowGap = 10;  // reference units between two rows of the pop-up
constexpr float kSoundGate = 0.05f;  // the calendar's own gate on the sound volume, under the menu's

// Must stay in the format TryParseCompactDate reads, since the saved date is parsed back to decide
// whether today is claimed.
std::string TodayText() { return DateTime::Today().ToCompactDateString(); }

void Show(const Handle<GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Takes a pointer to the menu's member, so the source is looked up only once a menu is known to
// exist.
void PlayMenuSound(Handle<AudioSource> MainMenuManagerScript::*source) {
  MainMenuManagerScript* menu = MainMenuManagerScript::Instance();
  if (menu && DataSaver::Sounds >= kSoundGate) menu->PlaySound((menu->*source).get());
}

}  // namespace

// [SECTION] Days and claims

void DailyRewardManager::Start() {
  // The missed day comes first: GetCurrentDay reads the claimed count that this may set to 0.
  // CanClaimToday below in turn needs currentDay.
  CheckMissedDay();
  currentDay = GetCurrentDay();
  UpdateRewardUI();
  const Handle<DailyRewardManager> self(this);
  if (claimButton) claimButton->onClick.AddListener([self] { if (self) self->ClaimReward(); });
  if (closePopupButton) closePopupButton->onClick.AddListener([self] { if (self) self->HidePopup(); });
  HidePopup();
  // The calendar opens by itself at most once a launch: the flag is cleared whatever happens.
  const bool open = CanClaimToday() && DataSaver::DailyRewardUnlocked && DataSaver::isComingFromSplash &&
                    !DataSaver::isMissionCompleteScreenLevel && !DataSaver::ShouldPlayLvl6TutorialNow;
  DataSaver::isComingFromSplash = false;
  if (open)
    if (MainMenuManagerScript* menu = MainMenuManagerScript::Instance()) menu->OpenDailyRewards();
}

// The pop-up's close (a wait and a step back) belongs to the calendar: once the calendar is closed
// another way, the close must not step back from whatever panel is on top by then.
void DailyRewardManager::Update() {
  if (!IsRunning(popupRoutine_)) return;
  MainMenuManagerScript* menu = MainMenuManagerScript::Instance();
  // A missing menu or screen counts as a closed calendar, so the routine is stopped then too.
  GameObject* screen = menu ? menu->DailyRewardScreen.get() : nullptr;
  if (screen && screen->activeInHierarchy()) return;
  StopCoroutine(popupRoutine_);
  popupRoutine_ = {};
  HidePopup();
}

int DailyRewardManager::StoredClaimedDay() {
  // A save edited below 0 would name a day before the first.
  return std::max(0, static_cast<int>(DataSaver::ClaimedDay));
}

bool DailyRewardManager::ClaimedForToday() const {
  // An unreadable date counts as another day than today, so a claim is possible.
  const auto last = DateTime::TryParseCompactDate(DataSaver::LastClaimTime.Get());
  // A last claim dated after today also counts as claimed, so setting the clock back doesn't open
  // another claim.
  return last && *last >= DateTime::Today();
}

void DailyRewardManager::CheckMissedDay() {
  const auto last = DateTime::TryParseCompactDate(DataSaver::LastClaimTime.Get());
  if (!last) return;
  const DateTime yesterday = DateTime::Today().AddDays(-1);
  // A claim yesterday keeps the streak. With today the 10th, a last claim on the 9th passes, and
  // one on the 8th resets the count to 0.
  if (*last < yesterday && StoredClaimedDay() > 0) {
    DataSaver::ClaimedDay = 0;
    currentDay = 1;
  }
}

// Gives the day to show, counted from 1. With 7 days and 3 claimed it is 3 if today is claimed,
// else 4. It can also write: a full cycle is cleared here once a new day begins, so call it before
// drawing the cells.
int DailyRewardManager::GetCurrentDay() const {
  const int claimed = StoredClaimedDay();
  if (ClaimedForToday()) return claimed;
  if (claimed < DayCount()) return claimed + 1;
  DataSaver::ClaimedDay = 0;  // the cycle is complete: day 1 again
  return 1;
}

bool DailyRewardManager::CanClaimToday() const {
  // The range test guards the index currentDay - 1 in ClaimReward and refuses claims on an empty
  // calendar.
  return !ClaimedForToday() && currentDay >= 1 && currentDay <= DayCount();
}

void DailyRewardManager::UpdateRewardUI() {
  const int claimed = StoredClaimedDay();
  const bool open = !ClaimedForToday();
  for (int i = 0; i < DayCount(); ++i) {
    const DayView& view = dailyRewards[static_cast<size_t>(i)];
    // With 2 days claimed and today still open, cells 0 and 1 show as claimed and cell 2 as
    // selected. Once today is claimed, no cell is selected.
    Show(view.claimedObj, i < claimed);
    Show(view.selectedObj, i == claimed && open);
  }
  const bool can = CanClaimToday();
  if (claimButton) {
    claimButton->interactable = can;
    if (auto* image = claimButton->gameObject()->GetComponent<Image>()) (can ? claimAvailableSprite : claimedSprite).ApplyTo(*image);
  }
  Show(claimAvailableText, can);
  Show(claimedText, !can);
}

void DailyRewardManager::ClaimReward() {
  if (!CanClaimToday()) return;
  PlayMenuSound(&MainMenuManagerScript::ClaimSound);
  const DailyReward& day = dailyRewards[static_cast<size_t>(currentDay - 1)].day;
  // Rows left from an earlier claim are removed before new ones are added in the same place.
  if (rewardPopupListContainer)
    for (Transform* row : rewardPopupListContainer->children()) GameObject::Destroy(row->gameObject());
  // Adding a row also pays its item, so this loop must run once per claim.
  for (size_t i = 0; i < day.rewards.size(); ++i) AddRow(day.rewards[i], static_cast<int>(i));
  // Both values are saved before the pop-up starts, because its redraw reads them. From here
  // CanClaimToday is false, which blocks a second press.
  DataSaver::LastClaimTime = TodayText();
  DataSaver::ClaimedDay = currentDay;
  StopAllCoroutines();
  popupRoutine_ = StartCoroutine(PopupRoutine());
}

void DailyRewardManager::AddRow(const RewardItem& item, int index) {
  GameObject* row = nullptr;
  if (rewardPopupListContainer) {
    // Rows one under another from the template's place.
    UiNode placed = rewardPopupItemTemplate;
    // Each row sits its own height plus the gap below the one before: at height 50, row 2 is 2 *
    // (50 + 10) = 120 units under the template.
    placed.y -= static_cast<float>(index) * (placed.height + kRowGap);
    row = UiLayout::Build(placed, rewardPopupListContainer.get());
    row->SetActive(true);
    // The template's child order matters: child 0 is the icon, and PayReward takes child 1 as the
    // amount's text.
    if (Transform* icon = row->transform()->GetChild(0))
      if (auto* image = icon->gameObject()->GetComponent<Image>()) {
        image->sprite = item.icon;
        if (const auto look = iconLooks.find(item.icon); look != iconLooks.end()) look->second.ApplyTo(*image);
      }
  }
  // Outside the container test on purpose: without a list to show it in, the item is still paid,
  // with a null row.
  PayReward(item, row);
}

void DailyRewardManager::PayReward(const RewardItem& item, GameObject* row) {
  Text* label = nullptr;
  if (row)
    if (Transform* second = row->transform()->GetChild(1)) label = second->gameObject()->GetComponent<Text>();
  auto setLabel = [label](std::string s) {
    if (label) label->text = std::move(s);
  };
  const int level = DataSaver::GlobalLevels;
  switch (item.rewardType) {
    case RewardType::Cash:
    case RewardType::Gold: {
      const bool cash = item.rewardType == RewardType::Cash;
      (cash ? DataSaver::Cash : DataSaver::Gold).Add(item.amount);
      if (MainMenuManagerScript* menu = MainMenuManagerScript::Instance()) menu->UpdateAllCurrency();
      setLabel(std::to_string(item.amount));
      AdjustEventsData earned = AdjustEventsData::CashEarned(level, item.amount, "Daily_Reward", "Free");
      // CashEarned builds the event for both currencies; this names the one really paid.
      earned.asset = cash ? "Cash" : "Gold";
      AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Earn, earned);
      // Sent after the amount was added, so the reported balance includes the reward.
      AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                                   AdjustEventsData::Balance(level, DataSaver::Gold, DataSaver::Cash));
      break;
    }
    case RewardType::Weapon:
      // Whatever the row names, the calendar's weapon is rifle 2.
      DataSaver::SetRifleUnlocked(2);
      setLabel(item.Name);
      AnalyticsManager::CustomBtnEvent("DailyRewardRifleVector");
      break;
    case RewardType::Grenade:
      DataSaver::GrenadeCount.Add(item.amount);
      setLabel(Cat("X", item.amount));
      break;
    case RewardType::Medkit:
      break;
  }
}

// [SECTION] Pop-up

void DailyRewardManager::HidePopup() { Show(rewardPopup, false); }

// Closing the pop-up with its button only hides it; this routine runs on, and the calendar still
// closes when the delay is over.
Routine DailyRewardManager::PopupRoutine() {
  Show(rewardPopup, true);
  UpdateRewardUI();
  PlayMenuSound(&MainMenuManagerScript::RewardPopUpSound);
  co_await wait(autoDisableDelay);
  HidePopup();
  // Only the calendar itself is closed, never a panel pushed over it since.
  MainMenuManagerScript* menu = MainMenuManagerScript::Instance();
  if (menu && menu->DailyRewardScreen && menu->TopPanel() == menu->DailyRewardScreen.get()) menu->GoBack();
}

// [SECTION] Test actions

void DailyRewardManager::FastForwardToNextDay() {
  const int claimed = StoredClaimedDay();
  DataSaver::ClaimedDay = claimed < DayCount() ? claimed + 1 : 0;
  // Dating the last claim yesterday leaves today open without breaking the streak. With 2 of 7
  // days claimed, the count becomes 3 and the current day 4.
  DataSaver::LastClaimTime = DateTime::Today().AddDays(-1).ToCompactDateString();
  currentDay = GetCurrentDay();
  UpdateRewardUI();
  Log::Info(Cat("Fast forwarded to next day (skipped claiming). Now on Day ", currentDay));
}

void DailyRewardManager::FastForwardToMissedDay() {
  DataSaver::LastClaimTime = DateTime::Today().AddDays(-2).ToCompactDateString();
  // CheckMissedDay resets only a count above 0, so an untouched calendar is given some claimed
  // days to lose. The reset itself waits for the next Start; until then the streak still shows.
  if (StoredClaimedDay() == 0) DataSaver::ClaimedDay = 3;
  currentDay = GetCurrentDay();
  UpdateRewardUI();
  Log::Info("Simulated missed day = should reset to Day 1 next start.");
}

}  // namespace gv
