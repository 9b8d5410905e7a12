/*
 * Runs the enemies of one stop. MakeNewEnemies either activates authored opponents or builds
 * generated ones, inactive, into remainingEnemies. SpawnNextEnemy moves them from that queue to
 * Enemies and counts them in activeEnemyCount. OnEnemyDefeated frees a place and calls it again,
 * while RemoveEnemy only edits the list.
 */
#include "level/CoverPoint.hpp"

#include <algorithm>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/core/Log.hpp"

namespace gv {

void CoverPoint::Awake() {
  if (!gameplayHandler) gameplayHandler = GameplayHandler::instance;
}

void CoverPoint::MakeNewEnemies() {
  LevelsHandler* level = GetComponentInParent<LevelsHandler>();
  if (!level) {
    Log::Error(Cat("CoverPoint '", name(), "': not part of a level object; no enemies are made"));
    return;
  }
  if (!level->isTutorialLevel && !hasAIVehicle) {
    GenerateEnemies();
    return;
  }
  for (const Handle<Transform>& opponent : Enemies)
    if (opponent) opponent->gameObject()->SetActive(true);
}

// With a limit of 2 and five entries, two enemies enter here and three wait; each later defeat
// lets one more in. Entries for which no enemy could be made are left out of the queue.
void CoverPoint::GenerateEnemies() {
  remainingEnemies.clear();
  activeEnemyCount = 0;
  for (const EnemyDetailsToBeAdded& details : enemyDetailsToBeAdded)
    if (EnemyRandomizer* enemy = MakeEnemy(details)) remainingEnemies.push_back(enemy);
  // Fill the stop up to its limit: two at once by default, one where the limit is one.
  for (int i = 0; i < maxActiveEnemies && !remainingEnemies.empty(); ++i) SpawnNextEnemy();
}

// Relies on MakeNewEnemies having checked that the stop has a level above it, since the pointer is
// used here without a test.
EnemyRandomizer* CoverPoint::MakeEnemy(const EnemyDetailsToBeAdded& details) {
  LevelsHandler* level = GetComponentInParent<LevelsHandler>();
  if (!level->EnemyToSpawn) {
    Log::Error(Cat("CoverPoint '", name(), "': the level has no enemy template"));
    return nullptr;
  }
  EnemyRandomizer* enemy = level->EnemyToSpawn(level->transform());
  if (!enemy) return nullptr;
  enemy->hasVest = details.hasVest;
  enemy->hasMask = details.hasMask;
  enemy->hasHelmet = details.hasHelmet;
  enemy->canPatrol = details.canPatrol;
  enemy->canThrowGrenade = details.canThrowGrenade;
  enemy->CanHideAfterHit = details.CanHideAfterHit;
  enemy->canTaunt = details.canTaunt;
  enemy->TextureVariation1 = details.TextureVariation1;
  enemy->TextureVariation2 = details.TextureVariation2;
  enemy->TextureVariation3 = details.TextureVariation3;
  enemy->transform()->SetPositionAndRotation(details.EnemyPositionMain.position,
                                             Quaternion::Euler(details.EnemyPositionMain.rotation));
  if (EnemyAI* ai = enemy->enemyAI) {
    // The markers hang under the stop, not under the enemy, so they stay put while the enemy
    // walks.
    ai->patrolPoints = MakeMarkers("PatrolMarker", details.patrolPoints);
    ai->coverPoints = MakeMarkers("CoverMarker", details.coverPoints);
    ai->spawnCoverPoint = this;
  }
  // Kept inactive until SpawnNextEnemy takes it from the queue.
  enemy->gameObject()->SetActive(false);
  return enemy;
}

std::vector<Handle<Transform>> CoverPoint::MakeMarkers(const char* name, const std::vector<Vector3>& positions) {
  std::vector<Handle<Transform>> markers;
  for (const Vector3& position : positions) {
    GameObject* marker = GameObject::Create(name, transform());
    marker->transform()->SetPosition(position);
    markers.push_back(marker->transform());
  }
  return markers;
}

// Lets in one enemy per call at most; the loop repeats only to skip queue entries whose object is
// gone.
void CoverPoint::SpawnNextEnemy() {
  while (activeEnemyCount < maxActiveEnemies && !remainingEnemies.empty()) {
    Handle<EnemyRandomizer> next = remainingEnemies.front();
    remainingEnemies.pop_front();
    if (!next) continue;  // destroyed while it waited: the next one takes its place
    next->gameObject()->SetActive(true);
    // An enemy is listed only on entry, so those still queued are absent from Enemies.
    Enemies.push_back(next->transform());
    ++activeEnemyCount;
    return;
  }
}

void CoverPoint::OnEnemyDefeated() {
  // Never below 0: MakeNewEnemies run again while enemies were still active restarts the count.
  activeEnemyCount = std::max(0, activeEnemyCount - 1);
  SpawnNextEnemy();
}

// Leaves activeEnemyCount and the queue alone; the place is freed by OnEnemyDefeated.
bool CoverPoint::RemoveEnemy(const Transform* enemy) {
  auto it =
      std::find_if(Enemies.begin(), Enemies.end(), [&](const Handle<Transform>& e) { return e == enemy; });
  if (it == Enemies.end()) return false;
  Enemies.erase(it);
  return true;
}

}  // namespace gv
