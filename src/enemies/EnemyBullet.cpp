#include "enemies/EnemyBullet.hpp"

#include "enemies/EnemyBulletPool.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "player/CharacterActions.hpp"

namespace gv {

void EnemyBullet::Initialize(Vector3 direction, int damage_, EnemyBulletPool* pool, CharacterActions* target) {
  moveDirection = direction.normalized();
  damage = damage_;
  enemyBulletPool = pool;
  characterActions = target;
  timer = lifeTime;
}

void EnemyBullet::Update() {}
void EnemyBullet::OnHit(const RaycastHit&) {}

}  // namespace gv
