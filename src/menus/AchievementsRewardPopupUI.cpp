#include "menus/AchievementsRewardPopupUI.hpp"

#include "rewards/AchievementRewardItem.hpp"
#include "menus/AchievementUIManager.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void AchievementsRewardPopupUI::ShowRewards(const std::vector<RewardData>& rewards) {
  gameObject()->SetActive(true);
  MainMenuManagerScript* menu = MainMenuManagerScript::Instance();
  if (menu && menu->RewardPopUpSound && DataSaver::Sounds >= 0.05f) menu->RewardPopUpSound->Play();
  for (auto& item : rewardPool)
    if (item) item->gameObject()->SetActive(false);
  for (const RewardData& reward : rewards) {
    AchievementRewardItem* item = FreeItem();
    if (!item) continue;
    item->gameObject()->SetActive(true);
    item->UpdateIconAndAmount(reward.rewardIcon, reward.amount);
    if (item->iconImage) item->iconImage->color = AchievementUIManager::RewardTint(reward.type);
  }
  // A second claim while it shows counts its time again from now.
  StopAllCoroutines();
  StartCoroutine(HideLater());
}

// The first item of the pool that is not showing, else a new one from the template, in the pool
// from then on. Items stand side by side in the order they were made.
AchievementRewardItem* AchievementsRewardPopupUI::FreeItem() {
  for (auto& item : rewardPool)
    if (item && !item->gameObject()->activeSelf()) return item.get();
  if (!rewardListParent) return nullptr;
  UiNode node = rewardItemTemplate;
  node.active = false;
  node.x += static_cast<float>(rewardPool.size()) * (node.width + 20);
  GameObject* o = UiLayout::Build(node, rewardListParent.get());
  const ObjectIndex parts(o);
  auto* item = o->AddComponent<AchievementRewardItem>();
  item->iconImage = parts.Component<Image>("RewardItemIcon");
  item->Amount = parts.Component<Text>("RewardItemAmount");
  rewardPool.push_back(item);
  return item;
}

Routine AchievementsRewardPopupUI::HideLater() {
  co_await wait(autoHideDelay);
  gameObject()->SetActive(false);
}

}  // namespace gv
