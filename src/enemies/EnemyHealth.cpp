#include "enemies/EnemyHealth.hpp"

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "level/CoverPoint.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/core/GameObject.hpp"

namespace gv {

void EnemyHealth::Start() { health = maxHealth; }

void EnemyHealth::Update() {}

void EnemyHealth::TakeDamage(float damage, HitLocation hitLocation, Rigidbody* hitTransform, Vector3 point,
                             float _force) {
  if (isDead) return;  // a second hit in the frame of the kill must not count another defeat
  health -= damage;
  if (health <= 0) Die(hitLocation, hitTransform, point, _force);
}

void EnemyHealth::CountHitForReload() {}

void EnemyHealth::Die(HitLocation, Rigidbody*, const Vector3&, float) {
  // Set before anything is reported, so that a report that hits this enemy again finds it dead.
  isDead = true;
  auto* randomizer = GetComponentInParent<EnemyRandomizer>();
  Transform* root = randomizer ? randomizer->transform() : transform();
  GameplayHandler* gh = GameplayHandler::instance;
  LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  CoverPoint* current = level ? level->currentCoverPoint.get() : nullptr;
  if (current) current->RemoveEnemy(root);
  CoverPoint* own = enemyAI ? enemyAI->spawnCoverPoint.get() : nullptr;
  // A leftover of a stop already left is still listed there; it is no longer an active opponent.
  if (own && own != current) own->RemoveEnemy(root);
  if (gh) gh->IncreaseDefeatedEnemies();
  if (own) own->OnEnemyDefeated();
}

}  // namespace gv
