#include "enemies/EnemyAI.hpp"

#include "enemies/EnemyRandomizer.hpp"
#include "level/CoverPoint.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"

namespace gv {

void EnemyAI::Defeat() {
  if (isDead) return;
  isDead = true;
  auto* randomizer = GetComponentInParent<EnemyRandomizer>();
  GameObject* root = randomizer ? randomizer->gameObject() : gameObject();
  GameplayHandler* gh = GameplayHandler::instance;
  LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  CoverPoint* current = level ? level->currentCoverPoint.get() : nullptr;
  if (current) current->RemoveEnemy(root->transform());
  // A leftover of a stop already left is still listed there; it is no longer an active opponent.
  if (spawnCoverPoint && spawnCoverPoint.get() != current) spawnCoverPoint->RemoveEnemy(root->transform());
  if (gh) gh->IncreaseDefeatedEnemies();
  if (spawnCoverPoint) spawnCoverPoint->OnEnemyDefeated();
  root->SetActive(false);
}

}  // namespace gv
