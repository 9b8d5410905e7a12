/*
 * Works out from the stored global level which mission card to show as selected, and keeps the
 * cards, the cleared stamp and the notices in step with it. SetCurrentMission sets both
 * CurrentMission and tempIndex; a click goes through SelectMission, which changes only what is
 * shown, so ReturnToSelectedIndex can go back. When the flag in DataSaver says a mission was just
 * finished, SetCurrentMission shows the earlier mission and starts NewMissionSequence, which calls
 * SetCurrentMission again to move on to the new one.
 */
#include "menus/MissionManager.hpp"

#include "menus/DailyRewardManager.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuRules.hpp"
#include "menus/MissionScrollSnapper.hpp"
#include "menus/MissionUIManager.hpp"
#include "menus/SettingsManager.hpp"
#include "platform/tween/TweenAnimation.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void MissionManager::Awake() {
  if (!Instance) Instance = this;
  SetCurrentMission();
}

void MissionManager::OnDestroy() {
  if (Instance.get() == this) Instance = Handle<MissionManager>();
}

void MissionManager::SetCurrentMission() {
  const int last = static_cast<int>(allMissions.size()) - 1;
  // With no missions it returns before touching the flag, which stays pending for a later call.
  if (last < 0) return;
  const int index = std::min(MissionIndexForGlobalLevel(DataSaver::GlobalLevels), last);
  tempIndex = index;
  // Back from a mission's last level: the mission just cleared is shown first.
  if (DataSaver::comingFromGameplayAfterMissionComplete && index > 0) {
    tempIndex = index - 1;
    CurrentMission = index - 1;
  } else {
    CurrentMission = index;
    DataSaver::comingFromGameplayAfterMissionComplete = false;
  }
  Highlight(tempIndex);
  ShowCleared(false);
  // The flag is still set here only when the branch above stepped back one mission, since the
  // other branch clears it.
  if (DataSaver::GlobalLevels >= 7 && DataSaver::comingFromGameplayAfterMissionComplete) {
    ShowCleared(true);
    if (Stamp) Stamp->DORestart();
    StartCoroutine(NewMissionSequence());
  }
  // Cleared before the coroutine's later call, which then takes the plain branch and selects the
  // new mission.
  DataSaver::comingFromGameplayAfterMissionComplete = false;
}

Routine MissionManager::NewMissionSequence() {
  sequenceRunning_ = true;
  co_await wait(kClearedSeconds);
  if (MissionClearedScreen) MissionClearedScreen->SetActive(false);
  MainMenuManagerScript* menu = mainMenuManagerScript.get();
  if (menu && menu->newMissionUnlockedScreen) menu->newMissionUnlockedScreen->SetActive(true);
  co_await wait(kNewMissionSeconds);
  if (menu && menu->newMissionUnlockedScreen) menu->newMissionUnlockedScreen->SetActive(false);
  SetCurrentMission();
  sequenceRunning_ = false;
  if (!DataSaver::isMissionCompleteScreenLevel) co_return;
  // Lowered before the wait, so the test below fails on it only if something raises it again in
  // those 0.2 seconds.
  DataSaver::isMissionCompleteScreenLevel = false;
  co_await wait(kBeforeCalendarSeconds);
  DailyRewardManager* calendar = menu ? menu->dailyRewardManager.get() : nullptr;
  if (calendar && calendar->CanClaimToday() && DataSaver::DailyRewardUnlocked && DataSaver::isComingFromSplash &&
      !DataSaver::isMissionCompleteScreenLevel && !DataSaver::ShouldPlayLvl6TutorialNow)
    menu->OpenDailyRewards();
}

void MissionManager::StartNewMission() {
  DataSaver::comingFromGameplayAfterMissionComplete = true;
  DataSaver::isMissionCompleteScreenLevel = true;
  // Stops a sequence already under way, so that two of them don't switch the same screens.
  StopAllCoroutines();
  SetCurrentMission();
}

void MissionManager::SelectMission(int index) {
  MainMenuManagerScript* menu = mainMenuManagerScript.get();
  if (menu && menu->settingsManager) menu->settingsManager->PlayButtonClick();
  if (index < 0 || index >= static_cast<int>(allMissions.size())) return;
  Highlight(index);
  const MissionUIManager* card =
      index < static_cast<int>(allMissionsUIManager.size()) ? allMissionsUIManager[index].get() : nullptr;
  // Tested before isUnlocked, which is also true for the current mission once its first level is
  // done: with first level 8 and global level 10, the card must not get the cleared stamp.
  if (index == CurrentMission) {
    if (menu) menu->ActivateCompleteMissionToUnlockScreen(false);
    ShowCleared(false);
  } else if (card && card->isUnlocked) {
    if (menu) menu->ActivateCompleteMissionToUnlockScreen(false);
    ShowCleared(true);
    if (Stamp) {
      // Restarting and completing at once leaves the stamp at its final size without playing the
      // landing.
      Stamp->DORestart();
      Stamp->DOComplete();
    }
  } else {
    if (menu) {
      menu->UpdateTextCompleteMission(index > 0 ? allMissions[index - 1].missionName : std::string());
      menu->ActivateCompleteMissionToUnlockScreen(true);
    }
    ShowCleared(false);
  }
  if (missionScrollSnapper) {
    missionScrollSnapper->testingIndex = index;
    missionScrollSnapper->ScrollToCurrentMission(true);
  }
}

void MissionManager::ReturnToSelectedIndex() {
  Highlight(tempIndex);
  if (MainMenuManagerScript* menu = mainMenuManagerScript.get()) menu->ActivateCompleteMissionToUnlockScreen(false);
  ShowCleared(false);
}

void MissionManager::Highlight(int index) {
  for (size_t i = 0; i < allMissionsUIManager.size(); ++i) {
    MissionUIManager* card = allMissionsUIManager[i].get();
    if (!card) continue;
    const bool shown = static_cast<int>(i) == index;
    if (card->missionHighlighter) card->missionHighlighter->SetActive(shown);
    card->ActivateMissionPanel(shown);
    if (card->missionName) card->missionName->color = shown ? highlightColor : defaultColor;
  }
}

void MissionManager::ShowCleared(bool show) {
  if (Stamp) Stamp->gameObject()->SetActive(show);
  if (MissionClearedScreen) MissionClearedScreen->SetActive(show);
}

}  // namespace gv
