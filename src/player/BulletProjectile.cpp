/*
 * Flies one bullet or rocket from the moment it is shown until a contact or the lifetime timer
 * ends it. The launch reads the forward direction on enable, so the object must be placed and
 * turned before it is activated. Contact and timer both check and clear inFlight_, so whichever
 * comes first ends the flight and the other does nothing; only a contact can lead to a blast.
 */
#include "player/BulletProjectile.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Collision.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "player/BulletPool.hpp"
#include "player/CharacterActions.hpp"

namespace gv {

void BulletProjectile::Awake() {
  if (!rb) rb = GetComponent<Rigidbody>();
  // Invoke and CancelInvoke refer to the method by this name, so the strings must stay the same.
  RegisterMethod("Retire", [this] { Retire(); });
}

void BulletProjectile::OnEnable() { Launch(); }

void BulletProjectile::OnDisable() {
  // A bullet hidden in flight (ReturnAllBullets) starts its lifetime again when it is shown.
  CancelInvoke("Retire");
}

void BulletProjectile::Launch() {
  inFlight_ = true;
  baseDirection = transform()->forward();
  const Vector3 scatter(Random::Range(-scatterRange, scatterRange),
                        Random::Range(-scatterRange, scatterRange),
                        Random::Range(-scatterRange, scatterRange));
  // Normalizing keeps the pace at Speed whatever the scatter: forward (0, 0, 1) with scatter (0.1,
  // 0, 0) turns the shot by about 5.7 degrees.
  const Vector3 direction = (baseDirection + scatter).normalized();
  if (Rigidbody* body = rb.get()) {
    // A reused body may still carry spin from its last contact.
    body->SetAngularVelocity(Vector3::zero);
    body->SetVelocity(direction * Speed);
  }
  if (lifetime > 0) Invoke("Retire", lifetime);
}

void BulletProjectile::OnCollisionEnter(const Collision& collision) {
  if (!inFlight_) return;
  inFlight_ = false;
  HurtPlayerIfFiring(collision);
  End();
}

void BulletProjectile::HurtPlayerIfFiring(const Collision& collision) const {
  GameObject* other = collision.gameObject.get();
  if (other == nullptr || !other->CompareTag("Player")) return;
  CharacterActions* player = other->GetComponentInParent<CharacterActions>();
  if (player != nullptr && player->isFiring) player->DealDamage();
}

bool BulletProjectile::LauncherInHands() const {
  PlayerLevel* handler = gameplayHandler ? gameplayHandler.get() : PlayerLevel::current.get();
  CharacterActions* player = handler ? handler->Soldier() : nullptr;
  return player != nullptr && player->currentWeaponType == WeaponType::RPG;
}

void BulletProjectile::End() {
  CancelInvoke("Retire");
  // A rocket always bursts; a bullet bursts like one when the launcher is in the hands now.
  const bool burst = isRocket || LauncherInHands();
  if (BulletPool* pool = bulletPool.get()) {
    if (burst)
      pool->DestroyRPGBBuulet(gameObject());
    else
      pool->ReturnBullet(gameObject());
    return;
  }
  // Without a pool nothing bursts: a rocket is just destroyed and a bullet hidden, even with the
  // launcher in hand.
  if (isRocket)
    GameObject::Destroy(gameObject());
  else
    gameObject()->SetActive(false);
}

void BulletProjectile::Retire() {
  if (!inFlight_) return;
  inFlight_ = false;
  if (isRocket) {
    GameObject::Destroy(gameObject());
  } else if (BulletPool* pool = bulletPool.get()) {
    pool->ReturnBullet(gameObject());
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace gv
