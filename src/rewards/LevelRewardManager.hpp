#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "rewards/LevelRewardData.hpp"
#include "rewards/RewardsLevel.hpp"

namespace gv {

class AchievementRewardItem;
class AudioSource;
class Button;

// The loot box's items on the briefcase reward screen: the level's entry of the reward table,
// revealed slot by slot (each flying out of the loot box), and the claim button that pays them
// into the progress store and leads on to the weapon pop-up, the victory or, on the tutorial,
// the next level.
//
// Sound mends of the table as written: a level without an entry still gets its claim button,
// which pays nothing and continues (the screen would otherwise hold the player for good); a
// weapon index outside the soldier's list is paid as weapon 0 with a log line; a second reveal
// in the same scene starts without the weapon flag of the first.
class LevelRewardManager : public Behaviour {
 public:
  // Makes the view of one slot under `parent`; the scene builder assigns one for items and one
  // for weapons.
  using SlotTemplate = std::function<AchievementRewardItem*(Transform* parent)>;

  // [SECTION] Authored
  std::vector<LevelRewardData> levelRewards;
  std::vector<Handle<Transform>> rewardSlotParent;  // slot positions, in order
  SlotTemplate itemSlotTemplate, weaponSlotTemplate;
  Handle<Transform> lootBoxPosition;
  Handle<Button> claimButton;
  Handle<GameObject> ClaimBtnPointer;
  InterfaceHandle<RewardsLevel> gameplayHandler;
  Handle<AchievementRewardItem> itemForPopUpScreen;
  Handle<AudioSource> audioSource;
  AudioClipRef audioclip;
  // The soldier's list lengths, for the weapon index check (0: unchecked).
  size_t rifleCount = 0, shotgunCount = 0;

  // [SECTION] State
  std::vector<Handle<AchievementRewardItem>> activeSlots;
  bool alreadyClaimed = false;
  std::optional<LevelRewardData> currentRewardData;
  int currentSlotIndex = 0;
  bool hasWeaponReward = false;

  static constexpr float kSlotSeconds = 0.3f;        // game time between slots, and each slot's flight
  static constexpr float kSlotSoundVolume = 0.05f;   // stored Sounds at which the slot sound plays

  // [SECTION] Operations
  void ShowRewardsForLevel(int level);
  void ShowRewardsSequentially(const LevelRewardData& data);
  // Pays the shown entry once and continues the flow; traced as {"kind":"reward","items":[...]}.
  void ClaimRewards();
  void AddReward(const SingleReward& reward);
  void ClearSlots();

 protected:
  void Start() override;

 private:
  Routine RevealSlots();
  void ShowClaimButton();
  int CheckedWeaponIndex(const SingleReward& reward) const;
  bool isTutorial() const;
};

}  // namespace gv
