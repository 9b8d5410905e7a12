#pragma once

#include <string>

#include "menus/content/AchievementsDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Color.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {

class AchievementRewardItem;
class AchievementUI;
class AchievementsRewardPopupUI;
class Transform;

// The achievements panel: one row per goal of the catalogue with its progress on the counter it
// names (enemy kills, head shots, weapons bought), its rewards and a claim that pays once and is
// stored for ever. The list is built again each time the panel opens, so the rows show the
// counters as they are now and never double.
class AchievementUIManager : public Behaviour {
 public:
  AchievementDatabase database;
  UiNode achievementUITemplate;  // a row; its root is renamed AchievementRow_<id>
  Handle<Transform> contentHolder;
  UiNode rewardIconTemplate;
  Handle<AchievementsRewardPopupUI> rewardPopup;
  std::string defaultSprite, claimedSprite;  // the claim button's looks
  float delayincreaser = 0;  // seconds: each row pops in this long after the panel opens
  float rowPitch = 115;      // reference units from one row to the next, downwards

  static constexpr float kRowDelayStep = 0.15f;
  static constexpr float kRowPopSeconds = 0.25f;

  // Destroys the rows there are and builds one per goal with the counters read now.
  void GenerateUI();
  void SetupUI(AchievementUI* ui, const AchievementEntry& entry, int progress);
  static int GetProgress(const std::string& progressKey);
  // The colour a reward's picture is drawn in: cash green and gold yellow, as the header's counters.
  static Color RewardTint(const std::string& type);
  void GiveReward(const std::string& type, int amount);

 protected:
  void OnEnable() override;

 private:
  AchievementUI* BuildRow(const AchievementEntry& entry, size_t index);
  void Claim(AchievementUI* ui, const AchievementEntry& entry);
  static void ShowClaimState(AchievementUI* ui, bool claimable, bool claimed, const std::string& defaultSprite,
                             const std::string& claimedSprite);
};

}  // namespace gv
