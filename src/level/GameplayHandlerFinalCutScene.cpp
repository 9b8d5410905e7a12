// GameplayHandler: the final cut scene at a hasLastCutscene stop, the briefcase reward screen
// with its loot box, the weapon reward pop-up and the hand-over to the victory (or, at global
// level 6, to the menu). Kept apart from GameplayHandler.cpp, which holds the rest of the hub.
//
// Sections of this file:
//   [SECTION] Helpers
//   [SECTION] Arrival: camera and action panel
//   [SECTION] The action and the cut scene
//   [SECTION] The briefcase reward screen and the loot box
//   [SECTION] Claims and the way out
#include <algorithm>

#include "level/CoverPoint.hpp"
#include "level/FinalCutSceneRules.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelFlow.hpp"
#include "level/LevelsHandler.hpp"
#include "level/LootBoxOpen.hpp"
#include "level/TypewriterEffect.hpp"
#include "platform/anim/CutSceneTimeline.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Trace.hpp"
#include "platform/tween/Tweening.hpp"
#include "platform/ui/UI.hpp"
#include "player/CharacterActions.hpp"
#include "progress/DataSaver.hpp"
#include "rewards/LevelRewardManager.hpp"
#include "services/AnalyticsManager.hpp"
#include "services/Controller.hpp"

namespace gv {
namespace {

// [SECTION] Helpers

void SetText(const Handle<Text>& text, const std::string& value) {
  if (text) text->text = value;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

constexpr float kAdLookTextWidth = 530;     // reference units: room for the ad mark
constexpr float kPlainLookTextWidth = 700;  // reference units

}  // namespace

bool GameplayHandler::IsCutSceneAdLevel() const {
  return Contains(levelsToShowVideoRewardOnCutscene, DataSaver::GlobalLevels);
}

// [SECTION] Arrival: camera and action panel

void GameplayHandler::UpdateLastCutsceneCameraUpdate(int _lastCutSceneType) {
  Trace::Record({{"kind", "level"}, {"event", "finalStop"}, {"cutScene", _lastCutSceneType}});
  if (_lastCutSceneType >= 1 && _lastCutSceneType <= 7 && LastCutsceneVirtualCamera) {
    const size_t entry = static_cast<size_t>(_lastCutSceneType - 1);
    auto* camera = LastCutsceneVirtualCamera->GetComponent<VirtualCamera>();
    ThirdPersonFollow* body = camera ? camera->GetBody<ThirdPersonFollow>() : nullptr;
    if (entry < lastCutSceneCameraDetails.size() && body) {
      const LastCutSceneCameraDetails& d = lastCutSceneCameraDetails[entry];
      body->shoulderOffset = d.Shoulderoffset;
      body->verticalArmLength = d.VerticalArmLenght;
      body->cameraSide = d.CameraSide;
      body->cameraDistance = d.CameraDistance;
    } else {
      Log::Once("GameplayHandler.lastCutSceneCameraDetails",
                Cat("GameplayHandler: no camera details for final cut-scene kind ", _lastCutSceneType,
                    "; the camera keeps its settings"));
    }
  }
  SetActive(LastCutsceneVirtualCamera, true);
}

void GameplayHandler::ShowLastCutScenePanel() {
  const bool adLook = IsCutSceneAdLevel();
  if (OpenLastCutsceneText) {
    RectTransform* rect = OpenLastCutsceneText->rectTransform();
    rect->SetSizeDelta(Vector2(adLook ? kAdLookTextWidth : kPlainLookTextWidth, rect->sizeDelta().y));
  }
  const size_t look = adLook ? 1 : 0;
  if (OpenLastCutsceneBtnImage && look < OpenLastCutsceneBtnSprites.size())
    OpenLastCutsceneBtnImage->sprite = OpenLastCutsceneBtnSprites[look];

  const CoverPoint* stop = currentLevelObject ? currentLevelObject->currentCoverPoint.get() : nullptr;
  const LastCutSceneType type = stop ? stop->lastCutSceneType : LastCutSceneType::None;
  const FinalCutSceneKind* kind = FinalCutSceneOf(type);
  if (!kind) return;
  currentCutSceneTypeString = kind->typeString;
  const bool chest = type == LastCutSceneType::OpenChestBox;
  SetText(chest ? CutSceneButtonText : EndingCutSceneButtonText, kind->buttonText);
  SetActive(OpenChestBoxButton, chest);
  if (kind->openPanel) SetActive(OpenLastCutscenePanel, true);
  if (kind->endingPanel) {
    SetActive(EndingCutScenePanel, true);
    if (!EndingPanelHasDialogue()) ShowActionButtonWithoutDialogue();
  }
}

// The ending line's box (TypewriterEffect) ends by hiding the ending panel and showing the action
// button (and on ad levels the refusal 3 s later). A scene whose ending panel has no box in it
// does that at once, so that its level can still end.
bool GameplayHandler::EndingPanelHasDialogue() const {
  return EndingCutScenePanel && EndingCutScenePanel->GetComponentInChildren<TypewriterEffect>(true);
}

void GameplayHandler::ShowActionButtonWithoutDialogue() {
  SetActive(EndingCutScenePanel, false);
  SetActive(LastCutsceneButton, true);
  if (IsCutSceneAdLevel()) ShowRefusalButton();
}

// The refusal follows the action button: only on levels whose action asks for an ad.
void GameplayHandler::ShowRefusalButton() {
  refusalTween_.Kill();
  refusalTween_ = DOVirtual::DelayedCall(kRefusalButtonSeconds, [self = Handle<GameplayHandler>(this)] {
                    if (self && !self->cutSceneActionTaken_) SetActive(self->LastCutsceneButtonMissOut, true);
                  }).SetTarget(this);
}

// [SECTION] The action and the cut scene

void GameplayHandler::OpenBriefCaseOrCancel(bool Open) {
  // The action acts once: a second press, the refusal after the action, or a second granted ad
  // must not start a second cut scene and a second victory.
  if (cutSceneActionTaken_) return;
  PlayButtonClick();
  if (!Open) {
    cutSceneActionTaken_ = true;
    SetActive(LastCutsceneButton, false);
    SetActive(LastCutsceneButtonMissOut, false);
    LevelsHandler::SetCanvasStatus(StartingCutsceneCanvas, false);
    LevelsHandler::SetCanvasStatus(MainUICanvas, true);
    LevelsHandler::SetCanvasStatus(LastCutsceneRewardPanelCutsceneCanvas, false);
    NoThanksOnBriefCaseRewards();
    AnalyticsManager::VideoEvent("No_Thans_on_Cutscenes");
    return;
  }
  const std::string placement = currentCutSceneTypeString + std::to_string(DataSaver::GlobalLevels);
  if (IsCutSceneAdLevel()) {
    // Until the ad is granted the panel stays up; pressing again asks again.
    Controller::RewardedVideo(
        [self = Handle<GameplayHandler>(this)](bool granted) {
          if (!granted || !self || self->cutSceneActionTaken_) return;
          self->AlreadySeenRewarded = true;
          self->GiveCutSceneReward();
        },
        placement);
  } else {
    GiveCutSceneReward();
  }
  AnalyticsManager::VideoEvent(placement);
}

void GameplayHandler::GiveCutSceneReward() {
  if (cutSceneActionTaken_) return;
  const CoverPoint* stop = currentLevelObject ? currentLevelObject->currentCoverPoint.get() : nullptr;
  const LastCutSceneType type = stop ? stop->lastCutSceneType : LastCutSceneType::None;
  const FinalCutSceneKind* kind = FinalCutSceneOf(type);
  if (!kind) {
    Log::Once("GameplayHandler.GiveCutSceneReward", Cat("GameplayHandler: final cut-scene kind ",
                                                         static_cast<int>(type), " gives no reward"));
    return;
  }
  cutSceneActionTaken_ = true;
  refusalTween_.Kill();
  SetActive(LastCutsceneButton, false);
  SetActive(LastCutsceneButtonMissOut, false);
  if (type == LastCutSceneType::OpenChestBox) {
    SetActive(OpenLastCutscenePanel, false);
    if (BriefcaseOpenSound) BriefcaseOpenSound->Play();
  } else {
    SetActive(brainCamera, false);
    SetActive(kind->openPanel ? OpenLastCutscenePanel : EndingCutScenePanel, false);
    LevelsHandler::SetCanvasStatus(StartingCutsceneCanvas, false);
    LevelsHandler::SetCanvasStatus(MainUICanvas, true);
    LevelsHandler::SetCanvasStatus(LastCutsceneRewardPanelCutsceneCanvas, false);
  }
  Trace::Record({{"kind", "level"}, {"event", "cutScene"}, {"type", kind->typeString}});
  if (characterActions) {
    characterActions->LastCutSceneAction(kind->seconds);
  } else {
    Log::Error("GameplayHandler: no soldier to play the final cut scene; the reward screen opens at once");
    CutsceneRewardUI();
  }
}

// [SECTION] The briefcase reward screen and the loot box

void GameplayHandler::CutsceneRewardUI() {
  if (rewardScreenShown_) return;
  rewardScreenShown_ = true;
  const int global = GlobalcurrentLevelIndex;
  const bool tutorial = currentLevelIndex == 0;
  SetText(PreviousLvlLastCutSceneText, "Level " + std::to_string(tutorial ? global : global - 1));
  SetText(CurrentLvlLastCutSceneText, "Level " + std::to_string(tutorial ? global + 1 : global));
  SetActive(brainCamera, false);
  SetActive(UICameraForLootBox, true);
  LevelsHandler::SetCanvasStatus(StartingCutsceneCanvas, false);
  LevelsHandler::SetCanvasStatus(MainUICanvas, false);
  LevelsHandler::SetCanvasStatus(LastCutsceneRewardPanelCutsceneCanvas, true);
  SetActive(BriefcaseRewardsPanel, true);
  if (!AlreadySentEvents) {
    // The play time is the time up to this screen: the victory after the claim sends nothing.
    StopLevelTimer();
    SendLevelCompleteEvents();
  }
  StartCoroutine(waitininter());
}

Routine GameplayHandler::waitininter() {
  if (!AlreadySeenInter) {
    AlreadySeenInter = true;
    ShowInter("lvlcomplete_");
  }
  co_await wait(kLootBoxDelaySeconds);
  OpenLootBoxObject();
}

void GameplayHandler::OpenLootBoxObject() {
  if (!lootBoxOpen) {
    Log::Error("GameplayHandler: no loot box is assigned; the reward screen shows its claim at once");
    if (levelRewardManager) levelRewardManager->ShowRewardsForLevel(currentLevelIndex);
    return;
  }
  GameObject* box = lootBoxOpen->gameObject();
  // Shown afresh, so that its opening plays from the start.
  box->SetActive(false);
  box->SetActive(true);
  const auto* opening = box->GetComponent<CutSceneTimeline>();
  if (!opening || !opening->timeline) lootBoxOpen->PlayLootBoxRewards();
}

// [SECTION] Claims and the way out

void GameplayHandler::ClaimBriefCaseRewards() {
  comingFromBriefcaseReward = true;
  LeaveRewardScreen();
  Victory();
}

void GameplayHandler::NoThanksOnBriefCaseRewards() {
  LeaveRewardScreen();
  Victory();
}

void GameplayHandler::LeaveRewardScreen() {
  SetActive(OpenLastCutscenePanel, false);
  SetActive(BriefcaseRewardsPanel, false);
  // The level is won: like a cleared last stop, the victory that follows is not paused.
  if (characterActions) characterActions->lastPlayerEliminated = true;
  // The world is seen again behind the result screen.
  if (rewardScreenShown_) {
    SetActive(UICameraForLootBox, false);
    SetActive(brainCamera, true);
  }
}

void GameplayHandler::WeaponRewardPopUpActivate() {
  if (ClaimSound && DataSaver::Sounds >= 0.05f) ClaimSound->Play();
  StartCoroutine(waitForAutoRedirect());
}

Routine GameplayHandler::waitForAutoRedirect() {
  SetActive(WeaponRewardPopUpFromCrate, true);
  if (GlobalcurrentLevelIndex == kClaimAndEquipLevel) {
    co_await wait(kClaimAndEquipSeconds);
    SetActive(ClaimAndEquipBtnOnWeaponReward, true);
    co_return;
  }
  co_await wait(kAutoRedirectSeconds);
  ClaimWeaponFromWeaponRewardPopUp();
}

void GameplayHandler::ClaimWeaponFromWeaponRewardPopUp() {
  // Once, and never after the claim-and-equip left for the menu.
  if (weaponPopUpClaimed_) return;
  weaponPopUpClaimed_ = true;
  SetActive(WeaponRewardPopUpFromCrate, false);
  if (currentLevelIndex == 0) {
    AnalyticsManager::CustomBtnEvent("Continue_Tutorial");
    Next();
  } else {
    AnalyticsManager::CustomBtnEvent("Briefcase_Reward_Claim");
    ClaimBriefCaseRewards();
  }
}

void GameplayHandler::ClaimAndEquipWeaponFromMenu() {
  if (weaponPopUpClaimed_ || victoryStarted_ || nextRequested_) return;
  weaponPopUpClaimed_ = true;
  nextRequested_ = true;  // the stored level is advanced here, once
  PlayButtonClick();
  // The level's cash is paid here: this way out skips the victory that would pay it.
  calculateTotalWinReward();
  DataSaver::Cash.Add(TotalRewardPrivate);
  SendLevelEarnEvents();
  DataSaver::GlobalLevels.Add(1);
  DataSaver::currentLevel = NextLevelIndex(DataSaver::currentLevel);
  DataSaver::ShouldPlayLvl6TutorialNow = true;
  DataSaver::comingFromGameplayToArsenal = true;
  PlayButtonClick();
  Trace::Record({{"kind", "level"}, {"event", "menuAfterClaim"}});
  SceneManager::LoadScene(MenuSceneName);
}

}  // namespace gv
