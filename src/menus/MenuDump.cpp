#include "menus/MenuDump.hpp"

#include "menus/CharacterSelectionHandler.hpp"
#include "menus/CharacterUI.hpp"
#include "menus/DailyRewardManager.hpp"
#include "menus/FirstTimeUnlockManager.hpp"
#include "menus/ArsenalHandler.hpp"
#include "menus/AchievementUIManager.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MissionManager.hpp"
#include "menus/MissionScrollSnapper.hpp"
#include "menus/MissionUIManager.hpp"
#include "progress/DataSaver.hpp"
#include "menus/SettingsManager.hpp"
#include "menus/SpinWheelController.hpp"
#include "menus/ShopManager.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/ui/UI.hpp"
#include "platform/core/Core.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

nlohmann::ordered_json PlayingMusic(const SettingsManager* settings) {
  if (!settings) return nullptr;
  for (const AudioSource* music : {settings->BackgroundMusic.get(), settings->SecondBackgroundMusicGameplay.get()})
    if (music && music->isPlaying()) return music->gameObject()->name;
  return nullptr;
}

// The spin wheel: its angle (degrees), whether it turns, the sector of the latest spin (-1: none)
// and the spins used in the cycle.
nlohmann::ordered_json DumpWheel() {
  const SpinWheelController* wheel = SpinWheelController::instance.get();
  if (!wheel) return nullptr;
  return {{"angle", wheel->angle}, {"isSpinning", wheel->isSpinning}, {"index", wheel->index},
          {"currentSpins", wheel->currentSpins}};
}

// The profile panel's entry shown; null until the panel has opened once.
nlohmann::ordered_json DumpProfile(const MainMenuManagerScript& menu) {
  const CharacterSelectionHandler* panel =
      menu.ProfilePanel ? menu.ProfilePanel->GetComponent<CharacterSelectionHandler>() : nullptr;
  const CharacterUI* shown = panel ? panel->ShownEntry() : nullptr;
  if (!shown) return nullptr;
  return {{"selected", panel->selectedIndex},   {"equipped", panel->EquippedIndex()},
          {"upgradeLevel", shown->upgradeLevel}, {"health", shown->currentHealth},
          {"stamina", shown->currentStamina},    {"speed", shown->currentSpeed},
          {"accuracy", shown->currentAccuracy}};
}

// The reward calendar ("dailyReward") and the first-time locks ("unlocks": each lock's shown flag
// and countdown text).
void AddCalendarAndUnlocks(nlohmann::ordered_json& d, const MainMenuManagerScript& menu) {
  if (const DailyRewardManager* calendar = menu.dailyRewardManager.get()) {
    nlohmann::ordered_json c;
    c["days"] = calendar->DayCount();
    c["currentDay"] = calendar->currentDay;
    c["claimedDay"] = static_cast<int>(DataSaver::ClaimedDay);
    c["lastClaimTime"] = DataSaver::LastClaimTime.Get();
    c["canClaimToday"] = calendar->CanClaimToday();
    c["popup"] = calendar->rewardPopup && calendar->rewardPopup->activeSelf();
    d["dailyReward"] = c;
  }
  const FirstTimeUnlockManager* unlocks = World::current().FindObjectOfType<FirstTimeUnlockManager>(true);
  if (!unlocks) return;
  auto lock = [](const Handle<GameObject>& object, const Handle<Text>& timer) {
    nlohmann::ordered_json l;
    l["locked"] = object && object->activeSelf();
    l["timer"] = timer ? nlohmann::ordered_json(timer->text) : nlohmann::ordered_json(nullptr);
    return l;
  };
  nlohmann::ordered_json u;
  u["luckySpin"] = lock(unlocks->luckySpinLock, unlocks->luckySpinTimerText);
  u["achievements"] = lock(unlocks->achievementsLock, unlocks->achievementsTimerText);
  u["dailyReward"] = lock(unlocks->dailyRewardLock, unlocks->dailyRewardTimerText);
  u["dailyRewardUnlocked"] = static_cast<bool>(DataSaver::DailyRewardUnlocked);
  d["unlocks"] = u;
}

// The shop's ladders (the step to claim, the rest and its end) and the ads watched per offer key.
nlohmann::ordered_json DumpShop(const ShopManager* shop) {
  if (!shop) return nullptr;
  nlohmann::ordered_json d;
  d["cashCurrentIndex"] = shop->cashCurrentIndex;
  d["cashCooldown"] = shop->cashCooldown;
  d["cashNextReset"] = shop->cashCooldown ? nlohmann::ordered_json(shop->cashNextReset.ToString()) : nullptr;
  d["goldCurrentIndex"] = shop->goldCurrentIndex;
  d["goldCooldown"] = shop->goldCooldown;
  d["goldNextReset"] = shop->goldCooldown ? nlohmann::ordered_json(shop->goldNextReset.ToString()) : nullptr;
  nlohmann::ordered_json progress = nlohmann::ordered_json::object();
  for (const auto& [key, count] : shop->adProgress) progress[key] = count;
  d["adProgress"] = progress;
  d["currentRewardTypeString"] = shop->currentRewardTypeString;
  return d;
}

// The arsenal page as the player sees it: the screen, the weapon selected there, the stored
// slots and the action button shown (null when the menu has no arsenal).
nlohmann::ordered_json DumpArsenal() {
  const ArsenalHandler* arsenal = World::current().FindObjectOfType<ArsenalHandler>(true);
  if (!arsenal) return nullptr;
  const std::string button = arsenal->ShownActionButton();
  return {{"screen", CurrentArsenalScreenName(arsenal->currentArsenalScreen)},
          {"selected", arsenal->currentSelectedWeapon},
          {"slot1", static_cast<int>(DataSaver::currentWeaponSlot1)},
          {"slot2", static_cast<int>(DataSaver::currentWeaponSlot2)},
          {"button", button.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(button)}};
}

// The mission strip: the current mission, the card shown highlighted (-1: none) and the strip's
// scroll position (0 its left end, 1 its right end); null while the menu has no strip.
void AddMissions(nlohmann::ordered_json& d) {
  const MissionManager* missions = MissionManager::Instance.get();
  if (!missions) {
    d["mission"] = d["missionCard"] = d["stripPosition"] = nullptr;
    return;
  }
  d["mission"] = missions->CurrentMission;
  int card = -1;
  for (size_t i = 0; i < missions->allMissionsUIManager.size(); ++i) {
    const MissionUIManager* ui = missions->allMissionsUIManager[i].get();
    if (ui && ui->missionHighlighter && ui->missionHighlighter->activeSelf()) card = static_cast<int>(i);
  }
  d["missionCard"] = card;
  const MissionScrollSnapper* snapper = missions->missionScrollSnapper.get();
  const ScrollRect* view = snapper ? snapper->scrollRect.get() : nullptr;
  d["stripPosition"] = view ? nlohmann::ordered_json(view->horizontalNormalizedPosition()) : nlohmann::ordered_json(nullptr);
}

// Each goal of the achievements panel as its rows show it now (none while it was never opened).
nlohmann::ordered_json Achievements() {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  const auto* manager = World::current().FindObjectOfType<AchievementUIManager>(true);
  if (!manager) return list;
  for (const AchievementEntry& entry : manager->database.achievements)
    list.push_back({{"id", entry.id},
                    {"progress", AchievementUIManager::GetProgress(entry.progressKey)},
                    {"target", entry.target()},
                    {"claimed", DataSaver::IsAchievementClaimed(entry.id)}});
  return list;
}

}  // namespace

nlohmann::ordered_json DumpMenu() {
  const MainMenuManagerScript* menu = MainMenuManagerScript::instance.get();
  if (!menu) return nullptr;
  nlohmann::ordered_json d;
  nlohmann::ordered_json stack = nlohmann::ordered_json::array();
  for (const MainMenuManagerScript::PanelState& entry : menu->panelStack)
    stack.push_back(entry.Panel ? nlohmann::ordered_json(entry.Panel->name) : nlohmann::ordered_json(nullptr));
  d["panelStack"] = stack;
  d["bar"] = menu->HighlightedLBB();
  const std::string mask = menu->CameraMaskName();
  d["mask"] = mask.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(mask);
  d["music"] = PlayingMusic(menu->settingsManager.get());
  d["listenerVolume"] = AudioListener::volume;
  d["wheel"] = DumpWheel();
  d["profile"] = DumpProfile(*menu);
  AddCalendarAndUnlocks(d, *menu);
  d["shop"] = DumpShop(menu->shopManager.get());
  d["arsenal"] = DumpArsenal();
  AddMissions(d);
  d["achievements"] = Achievements();
  return d;
}

}  // namespace gv
