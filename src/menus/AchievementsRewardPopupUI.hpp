#pragma once

#include <vector>

#include "menus/content/AchievementsDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {

class AchievementRewardItem;
class Transform;

// The pop-up of what a claim gave: one item per reward, made from a template and kept in a pool
// for the next claim; it hides itself after autoHideDelay, counted again by each claim.
class AchievementsRewardPopupUI : public Behaviour {
 public:
  Handle<Transform> rewardListParent;
  UiNode rewardItemTemplate;
  float autoHideDelay = 2.5f;  // seconds
  std::vector<Handle<AchievementRewardItem>> rewardPool;

  // Shows the pop-up (an object of its own, made active) with one item per reward.
  void ShowRewards(const std::vector<RewardData>& rewards);

 private:
  AchievementRewardItem* FreeItem();
  Routine HideLater();
};

}  // namespace gv
