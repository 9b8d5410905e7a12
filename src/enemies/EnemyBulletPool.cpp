#include "enemies/EnemyBulletPool.hpp"

#include "enemies/EnemyBullet.hpp"

namespace gv {

void EnemyBulletPool::Awake() { Instance = this; }

void EnemyBulletPool::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

EnemyBullet* EnemyBulletPool::GetBullet() { return nullptr; }
void EnemyBulletPool::ReturnBullet(EnemyBullet*) {}
EnemyBullet* EnemyBulletPool::Make() { return nullptr; }

}  // namespace gv
