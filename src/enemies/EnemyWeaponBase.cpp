#include "enemies/EnemyWeaponBase.hpp"
#include "enemies/EnemyLevel.hpp"

#include <cmath>

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyBullet.hpp"
#include "enemies/EnemyBulletPool.hpp"
#include "enemies/EnemyTauntManager.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Random.hpp"
#include "player/CharacterActions.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

namespace {

constexpr int kShootingLayer = 1;  // the animator layer of the upper-body shooting poses
constexpr const char* kReloadBool = "ReloadWeapon";
constexpr const char* kFinishReloadMethod = "FinishReload";

EnemyLevel* Handler() {
  AlertManager* hub = AlertManager::Instance;
  return hub ? hub->gameplayHandler.get() : nullptr;
}

EnemyBulletPool* BulletPool() {
  AlertManager* hub = AlertManager::Instance;
  if (hub && hub->enemyBulletPool) return hub->enemyBulletPool;
  return EnemyBulletPool::Instance;
}

bool SoundsOn() { return DataSaver::Sounds >= EnemyWeaponBase::kMinSoundVolume; }

}  // namespace

const char* EnemyWeaponTypeName(EnemyWeaponType type) {
  switch (type) {
    case EnemyWeaponType::EnemyAssaultRifle: return "EnemyAssaultRifle";
    case EnemyWeaponType::EnemyShotgun: return "EnemyShotgun";
    case EnemyWeaponType::EnemySniper: return "EnemySniper";
  }
  return "EnemyAssaultRifle";
}

const char* EnemyShotTrigger(EnemyWeaponType type) {
  return type == EnemyWeaponType::EnemyAssaultRifle ? "Shoot" : "ShootHeavy";
}

// [SECTION] Set-up

// The reload's end is a delayed call rather than a routine: it must survive the enemy's death,
// which deactivates the weapon (a routine would stop with it).
void EnemyWeaponBase::Awake() {
  currentAmmo = maxAmmo;
  RegisterMethod(kFinishReloadMethod, [this] { FinishReload(); });
}

// [SECTION] Firing

void EnemyWeaponBase::TryShoot() {
  Animator* anim = OwnAnimator();
  if (anim && anim->GetLayerWeight(kShootingLayer) != 1) anim->SetLayerWeight(kShootingLayer, 1);
  if (!FireRateValid()) return;

  const float now = Time::time();
  if (!isReloading && now >= nextTimeToFire && currentAmmo > 0) {
    if (!hasDelayedFirstShot) {
      StartFirstShotDelay(now);
    } else {
      if (!delayOver && now >= delayEndsAt_) delayOver = true;
      if (delayOver) ShootNow();
    }
  } else if (currentAmmo <= 0 && !isReloading) {
    Reload();
  }
}

// The first shot of a magazine waits shootStartDelay of game time. It is kept as a deadline read
// by TryShoot rather than a routine that sets the flag: a routine resumes after the frame's
// updates, which would put the first shot one frame late, and would stop with the object.
void EnemyWeaponBase::StartFirstShotDelay(float now) {
  hasDelayedFirstShot = true;
  delayOver = false;
  if (delayRoutine) StopCoroutine(delayRoutine);
  delayRoutine = {};
  delayEndsAt_ = now + shootStartDelay;
}

// A weapon with no positive, finite rate holds its fire instead of dividing by zero; content
// refuses such a weapon, this is the guard for one made in code.
bool EnemyWeaponBase::FireRateValid() const {
  if (fireRate > 0 && std::isfinite(fireRate)) return true;
  Log::Once(Cat("EnemyWeaponBase.fireRate.", name()),
            Cat("EnemyWeaponBase::TryShoot: weapon '", name(), "' has fireRate ", fireRate,
                " (shots per second must be above 0); it holds its fire"));
  return false;
}

// The frame check keeps a very high rate from firing twice in one frame when now + 1/fireRate
// rounds back to now.
void EnemyWeaponBase::ShootNow() {
  const int64_t frame = Time::frameCount();
  if (frame == lastShotFrame_) return;
  lastShotFrame_ = frame;
  nextTimeToFire = Time::time() + 1.0f / fireRate;
  --currentAmmo;
  if (ParticleSystem* flash = muzzleFlash) flash->Play();
  if (EnemyAI* owner = enemyAI) owner->PlayTrigger(EnemyShotTrigger(enemyweaponType));
  Shoot();
  if (SoundsOn()) PlayFireSound();
}

// Nothing without a muzzle, a soldier, an aim reference on him or a bullet pool.
void EnemyWeaponBase::FireOneBullet() {
  Transform* muzzle = firePoint;
  EnemyLevel* handler = Handler();
  CharacterActions* player = handler ? handler->Soldier() : nullptr;
  Transform* aimRef = handler ? handler->AimReference() : nullptr;
  EnemyBulletPool* pool = BulletPool();
  if (!muzzle || !player || !aimRef || !pool) return;
  EnemyBullet* bullet = pool->GetBullet();
  if (!bullet) return;

  const Vector3 from = muzzle->position();
  bullet->transform()->SetPositionAndRotation(from, muzzle->rotation());
  const Vector3 aim = (aimRef->position() - from).normalized();
  const float yaw = Random::Range(-bulletSpread, bulletSpread);    // degrees
  const float pitch = Random::Range(-bulletSpread, bulletSpread);  // degrees
  const Quaternion stray =
      Quaternion::AngleAxis(yaw, muzzle->up()) * Quaternion::AngleAxis(pitch, muzzle->right());
  bullet->Initialize(stray * aim, damage, pool, player);
  if (SoundsOn()) PlayFireSound();
}

// Successive plays use successive pooled sources, so overlapping shots do not cut each other off.
void EnemyWeaponBase::PlayFireSound() {
  const int sources = static_cast<int>(shootPool.size());
  if (!fireSound || sources == 0) return;
  shootpoolindex = (shootpoolindex + 1) % sources;
  AudioSource* source = shootPool[static_cast<size_t>(shootpoolindex)];
  if (!source) return;
  source->clip = fireSound;
  source->Play();
}

// [SECTION] Reloading

void EnemyWeaponBase::TriggerReloadFromHealth() {
  if (!isReloading) Reload();
}

// A taunt, when one starts, comes before the reload proper; the weapon may be gone by the time
// the taunt ends, hence the handle.
void EnemyWeaponBase::Reload() {
  if (Animator* anim = OwnAnimator()) anim->SetLayerWeight(kShootingLayer, 0);
  isReloading = true;
  hasDelayedFirstShot = false;
  EnemyAI* owner = enemyAI;
  EnemyTauntManager* taunts = owner ? owner->tauntManager.get() : nullptr;
  Handle<EnemyWeaponBase> self(this);
  if (taunts && taunts->TryPlayTaunt([self] {
        if (EnemyWeaponBase* weapon = self) weapon->ReloadProper();
      })) {
    return;
  }
  ReloadProper();
}

void EnemyWeaponBase::ReloadProper() {
  if (EnemyAI* owner = enemyAI) owner->PlayAnimation(kReloadBool);
  if (SoundsOn() && reloadSound) {
    if (AudioSource* source = audioSource) source->PlayOneShot(reloadSound);
  }
  Invoke(kFinishReloadMethod, reloadTime);
}

void EnemyWeaponBase::FinishReload() {
  if (EnemyAI* owner = enemyAI) owner->StopAnimation(kReloadBool);
  isReloading = false;
  currentAmmo = maxAmmo;
  ++clipsFired;
}

Animator* EnemyWeaponBase::OwnAnimator() const {
  EnemyAI* owner = enemyAI;
  return owner ? owner->animator.get() : nullptr;
}

}  // namespace gv
