/*
 * Reveals a level's loot box rewards one after another, then pays them when the player claims.
 * ShowRewardsForLevel resets the state and finds the entry, the RevealSlots coroutine shows its
 * items and ends with the claim button, and ClaimRewards pays from the stored copy of the entry,
 * not from the slot views. The weapon flag raised during the reveal later decides which screen
 * follows the claim. Payments go to DataSaver, and currency payments are also reported to
 * analytics.
 */
#include "rewards/LevelRewardManager.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/AchievementRewardItem.hpp"
#include "services/AnalyticsManager.hpp"

namespace gv {
namespace {

constexpr const char* WeaponTypeName(WeaponType type) {
  switch (type) {
    case WeaponType::Rifle: return "Rifle";
    case WeaponType::Shotgun: return "Shotgun";
    case WeaponType::RPG: return "RPG";
  }
  return "Rifle";
}

// The earn and balance records of a currency the loot box paid.
void SendCurrencyEvents(const char* asset, int amount) {
  const int global = DataSaver::GlobalLevels;
  AdjustEventsData earn;
  earn.levelNumber = std::to_string(global);
  earn.asset = asset;
  earn.asset_amount = std::to_string(amount);
  earn.asset_source = "Mission_Complete";
  earn.asset_type = "Free";
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Earn, earn);
  // The balance is read here, after AddReward has added the amount, so it already includes this
  // payment: 100 cash plus a reward of 50 is reported as 150.
  AnalyticsManager::AdjustAssetEventForCalling(AssetUsageType::Asset_Balance,
                                               AdjustEventsData::Balance(global, DataSaver::Gold, DataSaver::Cash));
}

}  // namespace

void LevelRewardManager::Start() {
  // The listener holds a handle and tests it on each press, so a press after this component is
  // gone does nothing.
  if (claimButton) claimButton->onClick.AddListener([self = Handle<LevelRewardManager>(this)] {
    if (self) self->ClaimRewards();
  });
}

// The tutorial is level index 0. Without a handler the answer is false, and the pointer on the
// claim button stays hidden.
bool LevelRewardManager::isTutorial() const { return gameplayHandler && gameplayHandler->RewardLevelIndex() == 0; }

// Clears what an earlier reveal left before searching, so that its views, claim mark and weapon
// flag cannot leak into this one. The first entry with a matching level wins; later duplicates are
// ignored.
void LevelRewardManager::ShowRewardsForLevel(int level) {
  ClearSlots();
  alreadyClaimed = false;
  hasWeaponReward = false;
  if (claimButton) claimButton->interactable = true;
  // Must be empty when no entry matches, or the claim would pay the previous level's rewards
  // again.
  currentRewardData.reset();
  for (const LevelRewardData& entry : levelRewards) {
    if (entry.level != level) continue;
    ShowRewardsSequentially(entry);
    return;
  }
  Log::Warning(Cat("No reward data found for level ", level));
  // The claim still leads on (it pays nothing): without it the screen would hold the player.
  ShowClaimButton();
}

void LevelRewardManager::ShowRewardsSequentially(const LevelRewardData& data) {
  // Kept as a copy because ClaimRewards needs it long after this call returns.
  currentRewardData = data;
  currentSlotIndex = 0;
  StartCoroutine(RevealSlots());
}

Routine LevelRewardManager::RevealSlots() {
  // The loop runs over its own copy: the coroutine sleeps between slots, and a change to
  // currentRewardData in that time would otherwise leave the iteration pointing at replaced items.
  const std::vector<SingleReward> rewards = currentRewardData ? currentRewardData->rewards : std::vector<SingleReward>{};
  for (const SingleReward& reward : rewards) {
    const bool weapon = reward.type == RewardType::Weapon;
    // Raised even if no slot can show the weapon, because the claim still pays it and must lead to
    // the weapon pop-up.
    if (weapon) hasWeaponReward = true;
    const size_t index = static_cast<size_t>(currentSlotIndex);
    Transform* parent = index < rewardSlotParent.size() ? rewardSlotParent[index].get() : nullptr;
    const SlotTemplate& make = weapon ? weaponSlotTemplate : itemSlotTemplate;
    if (!parent || !make) {
      // Content with more items than slots is refused at load; an unwired scene still pays.
      Log::Once(Cat("LevelRewardManager.slot.", index),
                Cat("LevelRewardManager: no slot ", index, " to show a reward in; it is paid unseen"));
    } else if (AchievementRewardItem* slot = make(parent)) {
      Transform* t = slot->transform();
      // The view already belongs to its slot but starts at the loot box, so the tween below flies
      // it home. With no loot box wired it starts in place.
      t->SetPosition(lootBoxPosition ? lootBoxPosition->position() : parent->position());
      t->SetRotation(Quaternion::identity);
      slot->UpdateIconAndAmount(reward.icon, reward.amount);
      // The slot is the tween's target, which lets the tween be found and killed through it.
      DOMove(t, parent->position(), kSlotSeconds).SetEase(Ease::OutBack).SetTarget(slot);
      if (audioSource && audioclip && DataSaver::Sounds >= kSlotSoundVolume) audioSource->PlayOneShot(audioclip);
      activeSlots.push_back(slot);
    }
    // Advances for unseen rewards too, which keeps reward n matched with slot n.
    ++currentSlotIndex;
    // Each reward takes one step, shown or not: three rewards bring up the claim button after 0.9
    // seconds of game time.
    co_await wait(kSlotSeconds);
  }
  ShowClaimButton();
}

void LevelRewardManager::ShowClaimButton() {
  if (ClaimBtnPointer) ClaimBtnPointer->SetActive(isTutorial());
  if (claimButton) claimButton->gameObject()->SetActive(true);
}

void LevelRewardManager::ClaimRewards() {
  // Once: a second press must not pay twice. A level without an entry pays nothing and goes on.
  if (alreadyClaimed) return;
  // Set before anything is paid, so a repeated call during the payment or the screens after it
  // returns at once.
  alreadyClaimed = true;
  if (claimButton) claimButton->interactable = false;
  Trace::Fields items = Trace::Fields::array();
  if (currentRewardData) {
    for (const SingleReward& reward : currentRewardData->rewards) {
      AddReward(reward);
      Trace::Fields item{{"type", RewardTypeName(reward.type)}};
      if (reward.type == RewardType::Weapon) {
        item["weaponType"] = WeaponTypeName(reward.weaponType);
        // Records the checked index, the same one AddReward unlocks, rather than the raw table
        // value.
        item["WeaponIndex"] = CheckedWeaponIndex(reward);
        if (itemForPopUpScreen) itemForPopUpScreen->UpdateIconAndName(reward.icon, reward.name);
      } else {
        item["amount"] = reward.amount;
      }
      items.push_back(std::move(item));
    }
  }
  // Recorded even when nothing was paid; the items array is then empty.
  Trace::Record({{"kind", "reward"}, {"items", items}});
  RewardsLevel* gh = gameplayHandler;
  // Comes after the payment, so a scene without a handler still pays the rewards and only the
  // screen flow is skipped.
  if (!gh) return;
  gh->ShowMainUiAfterReward();
  // The weapon test comes first, so a tutorial level that gives a weapon shows the pop-up instead
  // of going straight to the next level.
  if (hasWeaponReward) {
    gh->WeaponRewardPopUpActivate();
  } else if (isTutorial()) {
    AnalyticsManager::CustomBtnEvent("Continue_Tutorial");
    gh->Next();
  } else {
    AnalyticsManager::CustomBtnEvent("Briefcase_Reward_Claim");
    gh->ClaimBriefCaseRewards();
  }
}

// Returns an index that is never negative. With a list of 5, index 4 passes, while 5 and -1 are
// logged and become 0. A count of 0 turns the upper check off: 7 stays 7, and -1 becomes 0 without
// a log line.
int LevelRewardManager::CheckedWeaponIndex(const SingleReward& reward) const {
  const size_t count = reward.weaponType == WeaponType::Shotgun ? shotgunCount : rifleCount;
  if (count == 0 || (reward.WeaponIndex >= 0 && static_cast<size_t>(reward.WeaponIndex) < count))
    return reward.WeaponIndex < 0 ? 0 : reward.WeaponIndex;
  Log::Warning(Cat("LevelRewardManager: ", WeaponTypeName(reward.weaponType), " ", reward.WeaponIndex,
                   " of a level reward is out of range (", count, " entries); using 0"));
  return 0;
}

// Pays one reward into the progress store. It has no guard against a second call; paying only once
// is up to ClaimRewards.
void LevelRewardManager::AddReward(const SingleReward& reward) {
  switch (reward.type) {
    case RewardType::Cash:
      DataSaver::Cash.Add(reward.amount);
      SendCurrencyEvents("Cash", reward.amount);
      break;
    case RewardType::Gold:
      DataSaver::Gold.Add(reward.amount);
      SendCurrencyEvents("Gold", reward.amount);
      break;
    case RewardType::Weapon: {
      const int index = CheckedWeaponIndex(reward);
      if (reward.weaponType == WeaponType::Shotgun) {
        DataSaver::SetShotgunUnlocked(index);
        // The shotgun goes into the second weapon slot at once, whatever the global level.
        DataSaver::currentWeaponSlot2 = index;
      } else if (reward.weaponType == WeaponType::Rifle) {
        DataSaver::SetRifleUnlocked(index);
        // At global level 6 the pop-up leads to the menu's arsenal lesson, which equips it there.
        if (DataSaver::GlobalLevels != 6) DataSaver::currentWeaponSlot1 = index;
      }
      break;
    }
    case RewardType::Grenade: DataSaver::GrenadeCount.Add(reward.amount); break;
    case RewardType::Medkit: DataSaver::MedkitCount.Add(reward.amount); break;
  }
  Log::Info(Cat("Added ", reward.amount, " of ", RewardTypeName(reward.type), " to inventory."));
}

void LevelRewardManager::ClearSlots() {
  // A slot view may already have been destroyed with its scene, so each handle is tested before
  // use.
  for (const Handle<AchievementRewardItem>& slot : activeSlots)
    if (slot) GameObject::Destroy(slot->gameObject());
  activeSlots.clear();
}

}  // namespace gv
