// The controller's side of the interfaces the lower folders own: what the soldier and the enemies
// ask of the level being played, and what the result screen asks of it.
#include "level/GameplayHandler.hpp"

#include "enemies/Spawner.hpp"
#include "level/CoverPoint.hpp"
#include "level/KillBadgeManager.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/ui/UI.hpp"
#include "player/ActionCamBullet.hpp"
#include "player/BulletCamManager.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/MovableCrosshair.hpp"

namespace gv {

// The getters here lend out a raw pointer to something the controller refers to. The pointer is
// null while nothing is assigned, so a caller has to test it before use.
CharacterActions* GameplayHandler::Soldier() const { return characterActions.get(); }
MovableCrosshair* GameplayHandler::Crosshair() const { return movableCrosshair.get(); }
EffectPool* GameplayHandler::ImpactEffects() const { return effectPool.get(); }
Transform* GameplayHandler::AimReference() const { return AimRefForEnemies.get(); }
Spawner* GameplayHandler::FloatingTexts() const { return floatingTextSpawner.get(); }
int GameplayHandler::RevivesUsed() const { return totalReviveCount; }
BulletCamManager* GameplayHandler::BulletCam() const { return bulletCamManager.get(); }
ActionCamBullet* GameplayHandler::ActionCam() const { return actionCamBullet.get(); }
GameObject* GameplayHandler::BrainCamera() const { return brainCamera.get(); }

// Fills a new struct on every call and returns it by value, so a field reassigned on the
// controller later does not reach a struct handed out earlier. A new HUD element needs its own
// line here, or the caller gets that member as SoldierHud initialises it.
SoldierHud GameplayHandler::Hud() const {
  SoldierHud hud;
  hud.HealthBar = HealthBar;
  hud.HitEffectImage = HitEffectImage;
  hud.HealthPercentageText = HealthPercentageText;
  hud.HealEffect = HealEffect;
  hud.HealthLessThan20 = HealthLessThan20;
  hud.MedkitReloading = MedkitReloading;
  hud.RifleAmmoText = RifleAmmoText;
  hud.ShotgunAmmoText = ShotgunAmmoText;
  hud.RPGAmmoText = RPGAmmoText;
  hud.ReloadImageObject = ReloadImageObject;
  hud.AllOtherControls = AllOtherControls;
  hud.GrenadeButton = GrenadeButton;
  hud.GrenadeOverall = GrenadeOverall;
  hud.AimAndFireBtn = AimAndFireBtn;
  hud.AimToFireObj = AimToFireObj;
  hud.SlotsObject = SlotsObject;
  hud.AirstrikeBtn = AirstrikeBtn;
  hud.GrenadeTutorialPanel = GrenadeTutorialPanel;
  hud.EndingCutScenePanel = EndingCutScenePanel;
  hud.VoiceOvers = VoiceOvers;
  hud.MainUICanvas = MainUICanvas;
  hud.StartingCutsceneCanvas = StartingCutsceneCanvas;
  hud.LastCutsceneRewardPanelCutsceneCanvas = LastCutsceneRewardPanelCutsceneCanvas;
  hud.CharacterMesh = CharacterMesh;
  hud.tutorialAudioSource = tutorialAudioSource;
  hud.SecondAudioClip = SecondAudioClip;
  hud.ThirdAudioClip = ThirdAudioClip;
  return hud;
}

// [SECTION] The route of the level object

RouteStop* GameplayHandler::CurrentStop() const {
  // Null has two causes here: there is no level object, or the level has no current stop.
  const LevelsHandler* level = currentLevelObject.get();
  return level ? level->currentCoverPoint.get() : nullptr;
}

// Without a level object this gives 0, the same as the first stop, so 0 alone does not prove that
// a level is present. StopIndexOf answers -1 in that case.
int GameplayHandler::CurrentStopIndex() const {
  const LevelsHandler* level = currentLevelObject.get();
  return level ? level->currentCoverPointIndex : 0;
}

// Compares by identity, not by content. The result is -1 when there is no level object or the stop
// is not on its route.
int GameplayHandler::StopIndexOf(const RouteStop* stop) const {
  const LevelsHandler* level = currentLevelObject.get();
  if (!level) return -1;
  int index = -1;
  // The scan runs on after a match, so the last one wins: a stop listed at 1 and 4 gives 4.
  for (size_t i = 0; i < level->coverPoints.size(); ++i)
    if (static_cast<const RouteStop*>(level->coverPoints[i].get()) == stop) index = static_cast<int>(i);
  return index;
}

// Reads the flag on the level object, while the reward screen tests currentLevelIndex == 0;
// changing one does not change the other.
bool GameplayHandler::IsTutorialLevel() const {
  const LevelsHandler* level = currentLevelObject.get();
  return level && level->isTutorialLevel;
}

bool GameplayHandler::IsFinalEnemyAndCoverReached() const {
  const LevelsHandler* level = currentLevelObject.get();
  return level && level->IsFinalEnemyAndCoverReached();
}

// Does nothing when no level object is present.
void GameplayHandler::RenewStopEnemies() {
  if (LevelsHandler* level = currentLevelObject.get()) level->SetNewEnemyAtNewCheckPointAndPlayerDeath();
}

// The tally is kept on the level object, not on the controller, so a headshot without a level
// object is not counted.
void GameplayHandler::CountHeadshot() {
  if (LevelsHandler* level = currentLevelObject.get()) ++level->TotalHeadshots;
}

// [SECTION] The soldier's reports

void GameplayHandler::OnSoldierDeath() { Defeat(); }
void GameplayHandler::OnStopReached() { CheckForShowingAirstrikeTutorialPanel(); }

void GameplayHandler::ShowKillBadge(bool headshot) {
  if (killBadgeManager) killBadgeManager->ShowKillBadge(headshot);
}

// The music depends on menus, but the voices are started even when menus is missing.
void GameplayHandler::OnFightAlert() {
  if (menus) menus->PlayAlertMusic();
  // The level's ambient voices start with its first alarm, once, and stop when the level ends.
  ActivateVoiceOver();
}

// [SECTION] The result screen's calls

Text* GameplayHandler::TotalRewardLabel() const { return TotalRewardText.get(); }

// Switches canvases only. The change from the loot box camera back to brainCamera belongs to
// LeaveRewardScreen, which makes it only if the reward screen was shown.
void GameplayHandler::ShowMainUiAfterReward() {
  LevelsHandler::SetCanvasStatus(StartingCutsceneCanvas, false);
  LevelsHandler::SetCanvasStatus(MainUICanvas, true);
  LevelsHandler::SetCanvasStatus(LastCutsceneRewardPanelCutsceneCanvas, false);
}

}  // namespace gv
