#include "player/BulletPool.hpp"

#include "platform/core/Log.hpp"
#include "player/CharacterActions.hpp"
#include "player/BulletProjectile.hpp"
#include "player/EffectPool.hpp"
#include "player/Weapon.hpp"

namespace gv {

void BulletPool::Awake() {
  Instance = this;
  if (!Parent) Parent = transform();
  for (int i = 0; i < poolSize; ++i)
    if (!CreateBullet()) break;
}

BulletProjectile* BulletPool::Make(const BulletTemplate& made, bool isRocket) {
  if (!made) return nullptr;
  BulletProjectile* projectile = made(Parent.get());
  if (projectile == nullptr) return nullptr;
  projectile->gameplayHandler = gameplayHandler;
  projectile->bulletPool = this;
  projectile->effectPool = effectPool;
  projectile->isRocket = isRocket;
  projectile->gameObject()->SetActive(false);
  return projectile;
}

bool BulletPool::CreateBullet() {
  BulletProjectile* bullet = Make(bulletTemplate, false);
  if (bullet == nullptr) {
    Log::Once("BulletPool.NoTemplate", "BulletPool: no bullet template; the player's shots show no bullets");
    return false;
  }
  bulletPool.push_back(bullet->gameObject());
  return true;
}

GameObject* BulletPool::GetBullet() {
  for (;;) {
    // Grow instead of failing: a burst of shots with none ended yet needs more bullets.
    if (bulletPool.empty() && !CreateBullet()) return nullptr;
    GameObject* bullet = bulletPool.front().get();
    bulletPool.pop_front();
    if (bullet != nullptr && !bullet->destroyPending())
      return bullet;  // a bullet lost with its scene is skipped
  }
}

GameObject* BulletPool::CreateRPGBullet() {
  BulletProjectile* rocket = Make(RPGbulletTemplate, true);
  return rocket ? rocket->gameObject() : nullptr;
}

void BulletPool::ReturnBullet(GameObject* bullet) {
  if (bullet == nullptr) return;
  bullet->SetActive(false);
  for (const Handle<GameObject>& queued : bulletPool)
    if (queued.get() == bullet) return;  // queued twice would hand one bullet to two shots
  bulletPool.push_back(bullet);
}

void BulletPool::ReturnAllBullets() {
  if (Parent) Parent->gameObject()->SetActive(false);
}

void BulletPool::ResumeAllBullets() {
  // Showing the holder fires OnEnable of the bullets that were in flight: each launches again.
  if (Parent) Parent->gameObject()->SetActive(true);
}

void BulletPool::DestroyRPGBBuulet(GameObject* bullet) {
  if (bullet == nullptr) return;
  if (effectPool) effectPool->GetRPGBulletHitEffect(bullet->transform()->position());
  // The blast shakes the view as a grenade's does, through the kick of the gun in the hands.
  const PlayerLevel* gh = gameplayHandler;
  const CharacterActions* soldier = gh ? gh->Soldier() : nullptr;
  if (Weapon* held = soldier ? soldier->currentWeapon.get() : nullptr) held->ApplyGrenadeShake();
  GameObject::Destroy(bullet);
}

}  // namespace gv
