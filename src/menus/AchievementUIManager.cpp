/*
 * Builds the achievements list and pays out its goals. Each time the panel is enabled the old rows
 * are dropped, and the database entries get new ones from the template, filled with saved
 * progress, rewards and button state. A press on a claimable row leads through Claim to
 * GiveReward, which adds to the saved currencies and sends the analytics events. Progress is read
 * only while the rows are built, so a counter that moves later shows at the next build.
 * DataSaver's claimed mark keeps a goal from paying again.
 */
#include "menus/AchievementUIManager.hpp"

#include "rewards/AchievementRewardItem.hpp"
#include "menus/AchievementUI.hpp"
#include "menus/AchievementsRewardPopupUI.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuRules.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/AdjustEventsData.hpp"
#include "services/AnalyticsManager.hpp"

namespace gv {
namespace {

const Color kClaimableColour(0.25f, 0.6f, 0.3f, 1);
const Color kNotYetColour(0.28f, 0.29f, 0.32f, 1);
const Color kClaimedColour(0.16f, 0.3f, 0.2f, 1);

// The menu may not exist, and then there is nothing to refresh.
void RefreshCurrencies() {
  if (MainMenuManagerScript* menu = MainMenuManagerScript::Instance()) menu->UpdateAllCurrency();
}

}  // namespace

// Each opening shows the counters as they are now. A pop-up left up when the panel closed (its
// hide timer stopped with it) is not shown again over the new list.
void AchievementUIManager::OnEnable() {
  if (rewardPopup) rewardPopup->gameObject()->SetActive(false);
  GenerateUI();
}

void AchievementUIManager::GenerateUI() {
  if (!contentHolder) return;
  // A new visit starts from nothing: the rows of the last one go, and the pop-ins start over.
  for (Transform* row : contentHolder->children()) GameObject::Destroy(row->gameObject());
  // SetupUI adds one kRowDelayStep per row, so without this reset the first row of a second visit
  // would wait behind all the rows of the first.
  delayincreaser = 0;
  for (size_t i = 0; i < database.achievements.size(); ++i) {
    const AchievementEntry& entry = database.achievements[i];
    if (AchievementUI* ui = BuildRow(entry, i)) SetupUI(ui, entry, GetProgress(entry.progressKey));
  }
}

// Changes a copy of the template, which stays as authored for the next row. Row 0 keeps the
// template's y; with a rowPitch of 100, row 2 has a y 200 less. Parts are found by their names in
// the template, and SetupUI tests each one before use.
AchievementUI* AchievementUIManager::BuildRow(const AchievementEntry& entry, size_t index) {
  UiNode node = achievementUITemplate;
  node.name = "AchievementRow_" + entry.id;
  node.active = true;
  node.y -= static_cast<float>(index) * rowPitch;
  GameObject* o = UiLayout::Build(node, contentHolder.get());
  const ObjectIndex parts(o);
  auto* ui = o->AddComponent<AchievementUI>();
  ui->iconImage = parts.Component<Image>("iconImage");
  ui->titleText = parts.Component<Text>("titleText");
  ui->progressFillImage = parts.Component<Image>("progressFillImage");
  if (ui->progressFillImage) ui->progressFillImage->fillMethod = Image::FillMethod::Horizontal;  // left to right
  ui->progressText = parts.Component<Text>("progressText");
  if (GameObject* rewards = parts.Get("rewardContainer")) ui->rewardContainer = rewards->transform();
  ui->claimButton = parts.Component<Button>("claimButton");
  return ui;
}

void AchievementUIManager::SetupUI(AchievementUI* ui, const AchievementEntry& entry, int progress) {
  delayincreaser += kRowDelayStep;
  if (ui->iconImage) ui->iconImage->sprite = entry.icon;
  if (ui->titleText) ui->titleText->text = entry.title;
  // The row pops in after the ones above it.
  if (auto* rect = ui->GetComponent<RectTransform>()) rect->transform()->SetLocalScale({0.01f, 0.01f, 1});
  TweenAnimationDef pop;
  pop.animationType = TweenAnimationType::Scale;
  pop.endValueV3 = {1, 1, 1};
  pop.duration = kRowPopSeconds;
  // The counter was raised at the top of this method, so the first row waits one step and the
  // third waits three.
  pop.delay = delayincreaser;
  ui->mainTaskAnimation = ui->gameObject()->AddComponent<TweenAnimation>(pop);

  const int target = entry.target();
  if (ui->progressFillImage) ui->progressFillImage->SetFillAmount(AchievementFill(progress, target));
  // Progress past the target is cut off: 7 for a target of 5 reads 5/5.
  if (ui->progressText) ui->progressText->text = Cat(std::min(progress, target), "/", target);

  if (ui->rewardContainer) {
    for (Transform* old : ui->rewardContainer->children()) GameObject::Destroy(old->gameObject());
    float x = 0;
    for (const RewardData& reward : entry.rewards) {
      UiNode node = rewardIconTemplate;
      node.active = true;
      // Icons run side by side with a gap of 12: three icons 60 wide are moved by 0, 72 and 144.
      node.x += x;
      x += node.width + 12;
      GameObject* o = UiLayout::Build(node, ui->rewardContainer.get());
      const ObjectIndex parts(o);
      auto* item = o->AddComponent<AchievementRewardItem>();
      item->iconImage = parts.Component<Image>("RewardItemIcon");
      item->Amount = parts.Component<Text>("RewardItemAmount");
      item->UpdateIconAndAmount(reward.rewardIcon, reward.amount);
      if (item->iconImage) item->iconImage->color = RewardTint(reward.type);
    }
  }

  const bool claimed = DataSaver::IsAchievementClaimed(entry.id);
  const bool claimable = progress >= target && !claimed;
  ShowClaimState(ui, claimable, claimed, defaultSprite, claimedSprite);
  if (!ui->claimButton) return;
  ui->claimButton->onClick.RemoveAllListeners();
  if (claimable) {
    // The press comes long after this call and the row may be gone by then, so the listener holds
    // handles and tests them, and keeps its own copy of the entry instead of a reference into the
    // database.
    const Handle<AchievementUIManager> self(this);
    const Handle<AchievementUI> row(ui);
    const AchievementEntry copy = entry;
    ui->claimButton->onClick.AddListener([self, row, copy] {
      if (self && row) self->Claim(row.get(), copy);
    });
  }
}

// The button reads what it will do: CLAIM while it pays, CLAIMED once it has, the count to go before.
void AchievementUIManager::ShowClaimState(AchievementUI* ui, bool claimable, bool claimed,
                                          const std::string& defaultSprite, const std::string& claimedSprite) {
  Button* button = ui->claimButton.get();
  if (!button) return;
  button->interactable = claimable;
  // Our buttons have no look of their own for "cannot be pressed": the colour tells the three apart.
  if (auto* image = button->GetComponent<Image>()) {
    image->sprite = claimed ? claimedSprite : defaultSprite;
    image->color = claimable ? kClaimableColour : claimed ? kClaimedColour : kNotYetColour;
  }
  const ObjectIndex parts(button->gameObject());
  // A goal not yet reached also reads CLAIM; its colour and interactable tell it from one that
  // pays.
  if (auto* label = parts.Component<Text>("claimButtonText")) label->text = claimed ? "CLAIMED" : "CLAIM";
}

void AchievementUIManager::Claim(AchievementUI* ui, const AchievementEntry& entry) {
  // One claim per goal, whatever presses reach the button before it turns grey.
  if (DataSaver::IsAchievementClaimed(entry.id)) return;
  for (const RewardData& reward : entry.rewards) GiveReward(reward.type, reward.amount);
  if (rewardPopup) rewardPopup->ShowRewards(entry.rewards);
  DataSaver::MarkAchievementAsClaimed(entry.id);
  // After a press, entry is the copy the listener owns, so all reads of it come before the
  // listeners are removed.
  if (ui->claimButton) ui->claimButton->onClick.RemoveAllListeners();
  ShowClaimState(ui, false, true, defaultSprite, claimedSprite);
}

// The names must match those GiveReward pays on, Cash and Gold, case included; other types get
// white.
Color AchievementUIManager::RewardTint(const std::string& type) {
  if (type == "Cash") return {0.35f, 0.8f, 0.35f, 1};
  if (type == "Gold") return {1, 0.8f, 0.2f, 1};
  return Color::white;
}

// An unknown key counts as 0, so a goal on a new counter can't reach a target above 0 until its
// key is added here.
int AchievementUIManager::GetProgress(const std::string& progressKey) {
  if (progressKey == DataSaver::EnemyKillsString) return DataSaver::EnemyKills;
  if (progressKey == DataSaver::HeadShotsString) return DataSaver::HeadShots;
  if (progressKey == DataSaver::BuyThreeWeaponsString) return DataSaver::BuyThreeWeapons;
  return 0;
}

// Only Gold and Cash are paid; another type returns before the currencies are touched or an event
// is sent.
void AchievementUIManager::GiveReward(const std::string& type, int amount) {
  const bool gold = type == "Gold";
  if (!gold && type != "Cash") {
    RefreshCurrencies();  // pictured, but pays nothing
    return;
  }
  (gold ? DataSaver::Gold : DataSaver::Cash).Add(amount);
  RefreshCurrencies();
  const int level = DataSaver::GlobalLevels;
  AdjustEventsData earn;
  earn.levelNumber = std::to_string(level);
  earn.asset = gold ? "Gold" : "Cash";
  earn.asset_amount = std::to_string(amount);
  earn.asset_source = "Achievement";
  earn.asset_type = "Free";
  AnalyticsManager::Adjust_Asset_Earn_Event(earn);
  // Comes after Add, so the reported balance already holds this reward.
  AnalyticsManager::Adjust_Asset_Balance_Event(AdjustEventsData::Balance(level, DataSaver::Gold, DataSaver::Cash));
  RefreshCurrencies();
}

}  // namespace gv
