/*
 * Builds the dump in one pass over the world's EnemyAI objects, each becoming a JSON object of its
 * own. A missing weapon, stop or marker gives null or no key rather than dropping the enemy.
 */
#include "enemies/EnemyDump.hpp"
#include "enemies/EnemyLevel.hpp"

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyWeaponBase.hpp"
#include "enemies/HUDNavigationElement.hpp"
#include "platform/core/World.hpp"

namespace gv {
namespace {

using Json = nlohmann::ordered_json;

Json StopOf(const EnemyAI& enemy) {
  const EnemyLevel* gh = EnemyLevel::current;
  const RouteStop* stop = enemy.spawnCoverPoint;
  if (!gh || !stop) return nullptr;
  const int index = gh->StopIndexOf(stop);
  // Null instead of a negative index, so a reader cannot take it for a stop; index 0 is a real
  // stop and is kept.
  if (index < 0) return nullptr;
  return index;
}

Json DumpEnemy(const EnemyAI& enemy) {
  const Vector3 p = enemy.transform()->position();
  Json e;
  e["state"] = enemy.currentStateName();
  const EnemyHealth* health = enemy.enemyHealth.get();
  // Raw, not clamped as the health bar is: 10 health less a hit of 25 dumps -15. Without
  // EnemyHealth it reads 0 while isDead stays false.
  e["health"] = health ? health->health : 0.0f;
  e["position"] = Json::array({p.x, p.y, p.z});
  e["weapon"] = enemy.currentWeapon ? Json(EnemyWeaponTypeName(enemy.currentWeapon->enemyweaponType)) : Json();
  e["isDead"] = health && health->isDead;
  e["stop"] = StopOf(enemy);
  const HUDNavigationElement* marker = health ? health->hUDNavigationElement.get() : nullptr;
  if (marker && marker->onScreen) e["indicator"] = Json::array({marker->screenPoint.x, marker->screenPoint.y});
  return e;
}

}  // namespace

Json DumpEnemies() {
  Json list = Json::array();
  World* world = World::currentOrNull();
  if (!world || !EnemyLevel::current) return list;
  for (const EnemyAI* enemy : world->FindObjectsOfType<EnemyAI>()) list.push_back(DumpEnemy(*enemy));
  return list;
}

}  // namespace gv
