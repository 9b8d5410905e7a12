#include "enemies/EnemyBulletPool.hpp"

#include "enemies/EnemyBullet.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace gv {

// The bullets are made here rather than on first use, so sustained fire creates nothing.
void EnemyBulletPool::Awake() {
  Instance = this;
  for (int i = 0; i < poolSize; ++i) {
    if (EnemyBullet* bullet = Make()) bulletPool.push_back(bullet);
  }
}

void EnemyBulletPool::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
}

// An empty queue grows the pool by one; the pool never refuses. Entries whose bullet was
// destroyed by someone else are skipped rather than handed out as null.
EnemyBullet* EnemyBulletPool::GetBullet() {
  EnemyBullet* bullet = nullptr;
  while (!bullet && !bulletPool.empty()) {
    bullet = bulletPool.front().get();
    bulletPool.pop_front();
  }
  if (!bullet) bullet = Make();
  if (!bullet) return nullptr;
  bullet->gameObject()->SetActive(true);
  return bullet;
}

void EnemyBulletPool::ReturnBullet(EnemyBullet* bullet) {
  if (!bullet) return;
  bullet->gameObject()->SetActive(false);
  for (const Handle<EnemyBullet>& queued : bulletPool) {
    if (queued.get() == bullet) return;  // a bullet returned twice is still queued once
  }
  bulletPool.push_back(bullet);
}

EnemyBullet* EnemyBulletPool::Make() {
  if (!bulletPrefab) {
    Log::Once("EnemyBulletPool.Make", "EnemyBulletPool::Make: the pool has no bullet template");
    return nullptr;
  }
  EnemyBullet* bullet = bulletPrefab(transform());
  if (!bullet) return nullptr;
  bullet->transform()->SetParent(transform(), false);
  bullet->gameObject()->SetActive(false);
  return bullet;
}

}  // namespace gv
