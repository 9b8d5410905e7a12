// The controller's side of the interfaces the lower folders own: what the enemies ask of the
// level being played.
#include "level/GameplayHandler.hpp"

#include "enemies/Spawner.hpp"
#include "level/KillBadgeManager.hpp"
#include "level/LevelsHandler.hpp"
#include "menus/SettingsManager.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/MovableCrosshair.hpp"

namespace gv {

CharacterActions* GameplayHandler::Soldier() const { return characterActions.get(); }
MovableCrosshair* GameplayHandler::Crosshair() const { return movableCrosshair.get(); }
EffectPool* GameplayHandler::ImpactEffects() const { return effectPool.get(); }
Transform* GameplayHandler::AimReference() const { return AimRefForEnemies.get(); }
LevelsHandler* GameplayHandler::CurrentLevelObject() const { return currentLevelObject.get(); }
Spawner* GameplayHandler::FloatingTexts() const { return floatingTextSpawner.get(); }
int GameplayHandler::RevivesUsed() const { return totalReviveCount; }

void GameplayHandler::ShowKillBadge(bool headshot) {
  if (killBadgeManager) killBadgeManager->ShowKillBadge(headshot);
}

void GameplayHandler::OnFightAlert() {
  if (settingsManager) settingsManager->PlaySecondMusicGameplay();
  // The level's ambient voices start with its first alarm, once, and stop when the level ends.
  ActivateVoiceOver();
}

}  // namespace gv
