#include "level/LevelsHandler.hpp"

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "level/AirstrikeManager.hpp"
#include "level/CoverPoint.hpp"
#include "level/CoverRules.hpp"
#include "level/GameplayHandler.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/UI.hpp"
#include "player/CharacterActions.hpp"
#include "player/PathFollower.hpp"
#include "player/Weapon.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/PathCreator.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr double kMoveDelaySeconds = 1.5;   // game time from clearing a stop to leaving it
constexpr float kLeaveStopSeconds = 0.25f;  // the soldier's own delay before he starts running
constexpr float kDecreasedDamage = 0.5f;    // factor on both damage limits

}  // namespace

void LevelsHandler::Awake() {
  if (!gameplayHandler) gameplayHandler = GameplayHandler::instance;
  RegisterMethod("SmallDelay", [this] { SmallDelay(); });
  HandRouteToPlayer();
}

// The soldier runs this level's route. The level object may wake before the controller scene (and
// the soldier) exists; then the route is handed over when the level begins.
void LevelsHandler::HandRouteToPlayer() {
  CharacterActions* player = gameplayHandler ? gameplayHandler->characterActions.get() : nullptr;
  if (player && player->pathFollower) player->pathFollower->pathCreator = pathCreator;
}

// [SECTION] Level start

void LevelsHandler::Start() { StartCoroutine(StartWithController()); }

Routine LevelsHandler::StartWithController() {
  if (!gameplayHandler && !GameplayHandler::instance) {
    Log::Info(Cat("LevelsHandler '", name(), "' waits for the level play controller"));
    co_await until([this] { return gameplayHandler || GameplayHandler::instance; });
  }
  if (!gameplayHandler) gameplayHandler = GameplayHandler::instance;
  BeginLevel();
}

void LevelsHandler::BeginLevel() {
  HandRouteToPlayer();
  GameplayHandler* gh = gameplayHandler;
  // An opening cut scene plays on the first pass through the levels only; after the wrap to
  // level 1 (global level 36 on) the level starts at once.
  if (hasStartingCutscene && gh->GlobalcurrentLevelIndex <= 35) {
    SetActive(gh->brainCamera, false);
    SetActive(gh->StartingCutScenePanel, true);
    // The opening's cameras cut from one shot to the next.
    if (gh->brainCamera)
      if (auto* brain = gh->brainCamera->GetComponent<CameraBrain>()) brain->defaultBlendTime = 0;
    if (gh->characterActions) gh->characterActions->gameObject()->SetActive(false);
    SetActive(startingCutsceneCameraToClose, true);
    SetCanvasStatus(gh->MainUICanvas, false);
    SetCanvasStatus(gh->StartingCutsceneCanvas, true);
    SetCanvasStatus(gh->LastCutsceneRewardPanelCutsceneCanvas, false);
    return;  // the opening dialogue runs NoCutsceneScenario when it ends
  }
  if (hasStartingCutscene) SetActive(startingCutsceneCameraToClose, false);
  NoCutsceneScenario();
}

void LevelsHandler::NoCutsceneScenario() {
  GameplayHandler* gh = gameplayHandler;
  if (!gh) return;
  SetActive(gh->brainCamera, true);
  SetActive(startingCutsceneCameraToClose, false);
  SetActive(gh->StartingCutScenePanel, false);
  SetCanvasStatus(gh->MainUICanvas, true);
  SetCanvasStatus(gh->StartingCutsceneCanvas, false);
  SetCanvasStatus(gh->LastCutsceneRewardPanelCutsceneCanvas, false);
  CharacterActions* player = gh->characterActions;
  if (player) player->gameObject()->SetActive(true);
  if (player && ShouldDecreaseDamageToPlayer) {
    player->MaxDamageToGetWhenHealthFull *= kDecreasedDamage;
    player->MaxDamageToGetWhenHealtLessThan40 *= kDecreasedDamage;
  }
  ApplyWeaponSlots();
  if (coverPoints.empty() || !coverPoints[0]) {
    Log::Error(Cat("LevelsHandler '", name(), "': the level has no cover points; the soldier stays put"));
    return;
  }
  currentCoverPointIndex = 0;
  currentDefeatedEnemies = 0;
  SendPlayerTo(coverPoints[0], 0);
  HandAirstrikePoint(0);
  if (coverPoints[0]->isFirstCheckpoint) coverPoints[0]->MakeNewEnemies();
}

void LevelsHandler::ApplyWeaponSlots() {
  GameplayHandler* gh = gameplayHandler;
  if (isTutorialLevel) SetActive(gh->AllOtherControls, false);
  const WeaponSlotLook look = WeaponSlotVisibility(hasBothGuns, DataSaver::SecondWeaponSlot);
  for (Image* slot : {gh->UIWeapon1.get(), gh->UIWeapon2.get()}) {
    Transform* frame = slot ? slot->transform()->parent() : nullptr;
    if (frame) frame->gameObject()->SetActive(look.slotFrames);
  }
  SetActive(gh->RewardedAdButton, look.rewardedAdButton);
}

void LevelsHandler::SendPlayerTo(CoverPoint* stop, float delaySeconds) {
  currentCoverPoint = stop;
  CharacterActions* player = gameplayHandler ? gameplayHandler->characterActions.get() : nullptr;
  if (!player) return;
  player->Coverpoint = stop;
  player->rotationTarget = stop->transform();
  player->MoveToNextCover(stop, delaySeconds);
}

// An empty or shorter AirstrikePoints list leaves the planes' source as it was.
void LevelsHandler::HandAirstrikePoint(int stopIndex) {
  if (stopIndex < 0 || static_cast<size_t>(stopIndex) >= AirstrikePoints.size()) return;
  AirstrikeManager* airstrike = gameplayHandler ? gameplayHandler->airstrikeManager.get() : nullptr;
  if (airstrike) airstrike->UpdatePCSource(AirstrikePoints[stopIndex]);
}

void LevelsHandler::SetCanvasStatus(CanvasGroup* canvasGroup, bool status) { CanvasGroup::SetShown(canvasGroup, status); }

// [SECTION] Counting defeats and moving on

void LevelsHandler::IncreaseDefeatedEnemies() {
  ++currentDefeatedEnemies;
  ++TotalDefeatedEnemies;
  CheckEnemiesDefeatedToChangeCover();
}

void LevelsHandler::CheckEnemiesDefeatedToChangeCover() {
  CoverPoint* stop = currentCoverPoint;
  if (!stop || currentDefeatedEnemies < stop->MaxEnemiesToDefeat) return;
  // A final cut-scene stop ends the level through its cut scene: a straggler of the stop before
  // that falls here must not skip it into the victory.
  if (stop->currentcover == Cover::hasLastCutscene) return;
  // A stop is won once. An enemy still active when it was won may fall during the move delay;
  // its defeat is counted, but a second move would skip the next stop and, at the last stop,
  // declare victory twice.
  if (currentStopCleared()) return;
  clearedStopIndex_ = currentCoverPointIndex;
  GameplayHandler* gh = gameplayHandler;
  if (isTutorialLevel && currentCoverPointIndex == 0 && gh && gh->tutorialAudioSource && gh->FirstAudioClip) {
    gh->tutorialAudioSource->clip = gh->FirstAudioClip;
    gh->tutorialAudioSource->Play();
  }
  if (gh && gh->characterActions) gh->characterActions->lastPlayerAtAnyCoverPointEliminated = true;
  Invoke("SmallDelay", kMoveDelaySeconds);
}

void LevelsHandler::SmallDelay() { MoveToNextCover(); }

void LevelsHandler::MoveToNextCover() {
  const int last = static_cast<int>(coverPoints.size()) - 1;
  if (currentCoverPointIndex < last) {
    ++currentCoverPointIndex;
    currentDefeatedEnemies = 0;
    HandAirstrikePoint(currentCoverPointIndex);
    if (CoverPoint* next = coverPoints[currentCoverPointIndex]) {
      SendPlayerTo(next, kLeaveStopSeconds);
    } else {
      Log::Error(Cat("LevelsHandler '", name(), "': cover point ", currentCoverPointIndex, " is missing"));
    }
    return;
  }
  GameplayHandler* gh = gameplayHandler;
  if (gh && gh->characterActions) gh->characterActions->lastPlayerEliminated = true;
  if (gh) gh->Victory();
}

// [SECTION] Queries

void LevelsHandler::SetNewEnemyAtNewCheckPointAndPlayerDeath() {
  GameplayHandler* gh = gameplayHandler;
  LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  CoverPoint* stop = level ? level->currentCoverPoint.get() : nullptr;
  if (!stop || stop->Enemies.empty() || !stop->Enemies.front()) return;
  Transform* first = stop->Enemies.front();
  Transform* target = first;
  if (auto* randomizer = first->GetComponent<EnemyRandomizer>(); randomizer && randomizer->enemyAI)
    target = randomizer->enemyAI->transform();
  if (gh->movableCrosshair) gh->movableCrosshair->enemy = target;
}

bool LevelsHandler::IsFinalEnemyAndCoverReached() const {
  const CoverPoint* stop = currentCoverPoint;
  if (!stop) return false;
  const CoverPoint* lastStop = coverPoints.empty() ? nullptr : coverPoints.back().get();
  const bool lastIsCutscene = lastStop && lastStop->currentcover == Cover::hasLastCutscene;
  return IsFinalEnemyAtLastFightingStop(stop->MaxEnemiesToDefeat, currentDefeatedEnemies,
                                        currentCoverPointIndex, static_cast<int>(coverPoints.size()),
                                        lastIsCutscene);
}

int LevelsHandler::GetRemainingEnemyCount() const {
  return currentCoverPoint ? currentCoverPoint->MaxEnemiesToDefeat - currentDefeatedEnemies : 0;
}

}  // namespace gv
