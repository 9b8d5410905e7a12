#include "menus/DailyRewardPanelBuilder.hpp"

#include "level/GameContent.hpp"
#include "menus/DailyRewardManager.hpp"
#include "menus/FirstTimeUnlockManager.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuScenes.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {

// A day's line on the calendar: "500 cash", "2 grenades", the weapon's name.
std::string RewardLine(const RewardItem& item) {
  switch (item.rewardType) {
    case RewardType::Cash: return Cat(item.amount, " cash");
    case RewardType::Gold: return Cat(item.amount, " gold");
    case RewardType::Grenade: return Cat(item.amount, item.amount == 1 ? " grenade" : " grenades");
    case RewardType::Weapon: return item.Name.empty() ? std::string("Rifle") : item.Name;
    case RewardType::Medkit: return Cat(item.amount, item.amount == 1 ? " medkit" : " medkits");
  }
  return "";
}

SpriteLook Look(const ObjectIndex& ui, const char* name) {
  const Image* image = ui.Component<Image>(name);
  return image ? SpriteLook::Of(*image) : SpriteLook{};
}

// The buttons' attention wobble, paused while a lock is up and played from the start on unlock.
TweenAnimation* Wobble(GameObject* button) {
  if (!button) return nullptr;
  TweenAnimationDef def;
  def.animationType = TweenAnimationType::Scale;
  def.endValueV3 = {1.06f, 1.06f, 1};
  def.duration = 0.6f;
  def.loops = -1;
  def.loopType = LoopType::Yoyo;
  def.ease = Ease::InOutSine;
  def.autoPlay = false;
  def.autoKill = false;
  return button->AddComponent<TweenAnimation>(def);
}

void BuildCalendar(MainMenuManagerScript* menu, const ObjectIndex& ui) {
  auto* manager = GameObject::Create("DailyRewardManager")->AddComponent<DailyRewardManager>();
  menu->dailyRewardManager = manager;
  const auto& days = MenuContent::dailyRewards().dailyRewards;
  for (size_t i = 0; i < days.size(); ++i) {
    DailyRewardManager::DayView view{days[i], ui.Get(Cat("DaySelected_", i)), ui.Get(Cat("DayClaimed_", i))};
    if (!ui.Has(Cat("Day_", i)))
      Log::Once(Cat("DailyRewardPanelBuilder.day:", i),
                Cat("the calendar's day ", i + 1, " has no cell on the menu layout; it is paid but not shown"));
    for (size_t r = 0; r < 2; ++r)
      if (Text* line = ui.Component<Text>(Cat("DayReward_", i, "_", r)))
        line->text = r < days[i].rewards.size() ? RewardLine(days[i].rewards[r]) : "";
    manager->dailyRewards.push_back(std::move(view));
  }
  // Cells the calendar has no day for are not shown.
  for (size_t i = days.size(); ui.Has(Cat("Day_", i)); ++i) ui.Get(Cat("Day_", i))->SetActive(false);
  manager->claimButton = ui.Component<Button>("claimButton");
  manager->rewardPopup = ui.Get("rewardPopup");
  if (GameObject* list = ui.Get("rewardPopupListContainer")) manager->rewardPopupListContainer = list->transform();
  if (const UiNode* row = UiLayout::Find(GameContent::layouts().menu, "rewardPopupItemTemplate")) {
    manager->rewardPopupItemTemplate = *row;
    manager->rewardPopupItemTemplate.active = true;
  }
  if (GameObject* templateRow = ui.Get("rewardPopupItemTemplate")) GameObject::Destroy(templateRow);
  manager->closePopupButton = ui.Component<Button>("closePopupButton");
  manager->claimAvailableSprite = Look(ui, "claimAvailableLook");
  manager->claimedSprite = Look(ui, "claimedLook");
  if (GameObject* looks = ui.Get("RewardIconLooks"))
    for (Transform* look : looks->transform()->children())
      if (const Image* image = look->gameObject()->GetComponent<Image>())
        manager->iconLooks[image->sprite] = SpriteLook::Of(*image);
  manager->claimAvailableText = ui.Get("claimAvailableText");
  manager->claimedText = ui.Get("claimedText");
  const Handle<DailyRewardManager> h(manager);
  if (auto* b = ui.Component<Button>("FastForwardToNextDayButton"))
    b->onClick.AddListener([h] { if (h) h->FastForwardToNextDay(); });
  if (auto* b = ui.Component<Button>("FastForwardToMissedDayButton"))
    b->onClick.AddListener([h] { if (h) h->FastForwardToMissedDay(); });
}

void BuildLocks(const ObjectIndex& ui) {
  auto* unlocks = GameObject::Create("FirstTimeUnlockManager")->AddComponent<FirstTimeUnlockManager>();
  unlocks->luckySpinLock = ui.Get("luckySpinLock");
  unlocks->achievementsLock = ui.Get("achievementsLock");
  unlocks->dailyRewardLock = ui.Get("dailyRewardLock");
  // The wheel's own countdown on its main-page button.
  if (ui.Has("timerTextONMM")) unlocks->OriginalTimerLuckySpin = ui.Get("timerTextONMM");
  unlocks->luckySpinTimerText = ui.Component<Text>("luckySpinTimerText");
  unlocks->achievementsTimerText = ui.Component<Text>("achievementsTimerText");
  unlocks->dailyRewardTimerText = ui.Component<Text>("dailyRewardTimerText");
  unlocks->luckySpinAnim = Wobble(ui.Get("OpenSpinWheelButton"));
  unlocks->achievementsAnim = Wobble(ui.Get("OpenAchievementsButton"));
  unlocks->dailyRewardAnim = Wobble(ui.Get("OpenDailyRewardsButton"));
  // Item i of the explanations is the lock i: 0 the wheel, 1 the achievements, 2 the daily reward.
  const char* locks[] = {"luckySpin", "achievements", "dailyReward"};
  const Handle<FirstTimeUnlockManager> h(unlocks);
  for (int i = 0; i < 3; ++i) {
    unlocks->TextOnLockedItemInfo.push_back(ui.Get(Cat(locks[i], "LockedInfo")));
    if (auto* b = ui.Component<Button>(Cat(locks[i], "Lock"))) b->onClick.AddListener([h, i] { if (h) h->ShowInfo(i); });
  }
  if (auto* b = ui.Component<Button>("DebugAddTwoHoursToLuckySpinButton"))
    b->onClick.AddListener([h] { if (h) h->DebugAddTwoHoursToLuckySpin(); });
}

}  // namespace

void DailyRewardPanelBuilder::Build(MainMenuManagerScript* menu, const ObjectIndex& ui) {
  if (!MenuScenes::testAids)
    if (GameObject* aids = ui.Get("DailyRewardTestAids")) GameObject::Destroy(aids);
  // The locks first: on the launch that crosses the daily reward's unlock, the calendar's first
  // frame then already finds it unlocked and may open by itself.
  BuildLocks(ui);
  // The calendar's objects are found in its own screen: other panels have a claimButton and a
  // rewardPopup of their own.
  GameObject* screen = ui.Get("DailyRewardScreen");
  if (!screen) return;
  BuildCalendar(menu, ObjectIndex(screen));
}

}  // namespace gv
