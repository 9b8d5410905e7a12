/*
 * Wires the achievements panel together from the menu's named objects and layout templates. Build
 * adds the manager, then hands it the goals, the templates, the list and the pop-up. A missing
 * panel ends the build with null, while a missing list or pop-up is passed over. The pop-up copies
 * its item template from the manager, so the templates must be set first.
 */
#include "menus/AchievementsPanelBuilder.hpp"

#include "level/GameContent.hpp"
#include "menus/AchievementUIManager.hpp"
#include "menus/AchievementsRewardPopupUI.hpp"
#include "menus/content/MenuContent.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ObjectIndex.hpp"

namespace gv {
namespace {

UiNode Template(const char* name) {
  const UiNode* node = UiLayout::Find(GameContent::layouts().menu, name);
  if (!node) {
    Log::Warning(Cat("the menu layout has no ", name, ": the achievements list stays empty"));
    // An empty node takes the missing template's place, so the rest of the panel is still set up.
    return {};
  }
  return *node;
}

}  // namespace

AchievementUIManager* AchievementsPanelBuilder::Build(const ObjectIndex& ui) {
  GameObject* panel = ui.Get("AchievementsPanel");
  if (!panel) return nullptr;
  auto* manager = panel->AddComponent<AchievementUIManager>();
  manager->database = MenuContent::achievements();
  manager->achievementUITemplate = Template("AchievementRowTemplate");
  manager->rewardIconTemplate = Template("RewardItemTemplate");
  if (GameObject* list = ui.Get("AchievementsList")) manager->contentHolder = list->transform();
  if (GameObject* popupObject = ui.Get("AchievementsRewardPopup")) {
    auto* popup = popupObject->AddComponent<AchievementsRewardPopupUI>();
    if (GameObject* parent = ui.Get("RewardListParent")) popup->rewardListParent = parent->transform();
    popup->rewardItemTemplate = manager->rewardIconTemplate;
    manager->rewardPopup = popup;
  }
  manager->defaultSprite = "ClaimButton";
  manager->claimedSprite = "ClaimedButton";
  return manager;
}

}  // namespace gv
