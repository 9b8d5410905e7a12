#include "level/MountedMachineGun.hpp"

#include "enemies/HUDNavigationElement.hpp"
#include "level/CoverPoint.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/math/Random.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/tween/TransformTweens.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/MovableCrosshair.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

// Cooldowns are run down by frame times: a margin this small keeps a sum of frames that is meant
// to reach the cooldown exactly (six frames of 1/60 s for 0.1 s) from missing it by a rounding.
constexpr float kTimeMargin = 1e-4f;  // seconds
constexpr float kMinSoundVolume = 0.1f;

}  // namespace

// [SECTION] Lifecycle

void MountedMachineGun::Awake() {
  if (!gameplayHandler) gameplayHandler = GameplayHandler::instance;
  if (!targetEnemy && gameplayHandler && gameplayHandler->characterActions)
    targetEnemy = gameplayHandler->characterActions->transform();
  ShowMuzzleFlash(false);
}

void MountedMachineGun::Update() {
  const float dt = Time::deltaTime();
  if (targetEnemy) {
    TurnTowardTarget();
    if (isBurstCooldown) {
      burstCooldown -= dt;
      if (burstCooldown <= kTimeMargin) {
        isBurstCooldown = false;
        bulletsFired = 0;
        burstCooldown = kBurstPause;
      }
    } else if (isFiring && isAlive && fireCooldown <= kTimeMargin) {
      Fire();
      fireCooldown = fireRate;
      if (++bulletsFired >= maxBulletsPerBurst) isBurstCooldown = true;
    }
  }
  if (fireCooldown > 0) fireCooldown -= dt;
  if (flashLeft_ > 0) {
    flashLeft_ -= dt;
    if (flashLeft_ <= 0) ShowMuzzleFlash(false);
  }
}

// The pivot's forward axis points away from the target: the gun model is built along -forward.
void MountedMachineGun::TurnTowardTarget() {
  if (!gunPivot) return;
  const Vector3 toTarget = targetEnemy->position() - gunPivot->position();
  if (toTarget.sqrMagnitude() < 1e-6f) return;
  const Quaternion goal = Quaternion::LookRotation(-toTarget.normalized());
  gunPivot->SetRotation(Quaternion::Slerp(gunPivot->rotation(), goal, Time::deltaTime() * rotationSpeed));
}

// [SECTION] Operations

void MountedMachineGun::StartFiring() { isFiring = true; }

void MountedMachineGun::StopFiring() { isFiring = false; }

void MountedMachineGun::DestroyPickp() {
  if (!isAlive) return;
  isAlive = false;
  isFiring = false;
  GameplayHandler* gh = gameplayHandler;
  LevelsHandler* level = gh ? gh->currentLevelObject.get() : nullptr;
  CoverPoint* stop = level ? level->currentCoverPoint.get() : nullptr;
  if (stop) stop->RemoveEnemy(transform());
  // The crosshair must not keep gliding onto the wreck.
  if (gh && gh->movableCrosshair && gh->movableCrosshair->enemy.get() == transform())
    gh->movableCrosshair->MakeEnemyNull();
  if (gh) gh->IncreaseDefeatedEnemies();
  if (PickUpCollider) PickUpCollider->SetEnabled(false);
  if (OkPickup) OkPickup->SetActive(false);
  if (DestroyedPickup) DestroyedPickup->SetActive(true);
  if (marker) marker->Hide();
  ShowMuzzleFlash(false);
  if (Trace::enabled())
    Trace::Record({{"kind", "vehicleDestroyed"}, {"stop", level ? level->currentCoverPointIndex : -1},
                   {"shots", shotsFired_}});
  PlaySlowMotion();
}

// The restore is a real-time call of the world, not of this object: it comes back however the
// level goes on. A pause taken meanwhile wins and keeps the scale at 0.
void MountedMachineGun::PlaySlowMotion() {
  Time::SetSlowMotion(slowMotionScale);
  DOVirtual::DelayedCall(slowMotionSeconds, [] { Time::EndSlowMotion(); }, true);
}

// [SECTION] One shot

// Every shot counts toward the burst; while the soldier runs between stops it makes no sound, no
// tracer and no harm.
void MountedMachineGun::Fire() {
  ++shotsFired_;
  const GameplayHandler* gh = gameplayHandler;
  const CharacterActions* soldier = gh ? gh->characterActions.get() : nullptr;
  if (!soldier || !soldier->isAlive || !soldier->isInCover) return;
  PlayShotSound();
  StrikeAlongRay();
  LaunchTracer();
}

void MountedMachineGun::PlayShotSound() {
  if (DataSaver::Sounds < kMinSoundVolume || ShotSoundClips.empty() || !ShotSound) return;
  ShotSound->clip = ShotSoundClips[static_cast<size_t>(currentSoundIndex) % ShotSoundClips.size()];
  ShotSound->Play();
  currentSoundIndex = (currentSoundIndex + 1) % static_cast<int>(ShotSoundClips.size());
}

bool MountedMachineGun::OwnCollider(const Collider* collider) const {
  return collider && collider->GetComponentInParent<MountedMachineGun>() == this;
}

// The ray starts inside the vehicle's own collider's reach, so the vehicle itself is looked past.
void MountedMachineGun::StrikeAlongRay() {
  GameplayHandler* gh = gameplayHandler;
  if (!gh || !gh->AimRefForEnemies || !firePoint) return;
  const Vector3 from = firePoint->position();
  const Vector3 toAim = gh->AimRefForEnemies->position() - from;
  if (toAim.sqrMagnitude() < 1e-6f) return;
  Physics::SyncTransforms();
  for (const RaycastHit& hit : Physics::RaycastAll(from, toAim.normalized())) {
    if (OwnCollider(hit.collider.get())) continue;
    EffectPool* effects = gh->effectPool ? gh->effectPool.get() : EffectPool::Instance.get();
    const Quaternion facing = Quaternion::LookRotation(hit.normal);
    if (hit.tag == "Player") {
      CharacterActions* soldier = gh->characterActions;
      if (soldier && soldier->isFiring) {
        soldier->DealDamage();
        if (effects) effects->GetEffect("Blood", hit.point, facing);
      }
    } else if (effects) {
      effects->GetEffect("Concrete", hit.point, facing);
    }
    return;
  }
}

void MountedMachineGun::LaunchTracer() {
  const GameplayHandler* gh = gameplayHandler;
  const CharacterActions* soldier = gh ? gh->characterActions.get() : nullptr;
  if (!bullet || !firePoint || !soldier || !soldier->character) return;
  const Vector3 from = firePoint->position();
  const Vector3 aim = soldier->character->position();
  const Vector3 jitter(Random::Range(-tracerJitter, tracerJitter), Random::Range(-tracerJitter, tracerJitter),
                       Random::Range(-tracerJitter, tracerJitter));
  const Vector3 end = aim + (aim - from).normalized() * tracerOvershoot + jitter;
  GameObject* tracer = bullet(nullptr);
  if (!tracer) return;
  const Vector3 along = end - from;
  tracer->transform()->SetPositionAndRotation(
      from, along.sqrMagnitude() > 1e-6f ? Quaternion::LookRotation(along) : Quaternion::identity);
  ShowMuzzleFlash(true);
  if (muzzleFlash) muzzleFlash->Play();
  flashLeft_ = muzzleFlashSeconds;
  tracer->SetActive(true);
  DOMove(tracer->transform(), end, bulletSpeed).SetTarget(tracer);
  Handle<GameObject> handle = tracer;
  DOVirtual::DelayedCall(tracerLifetime, [handle] {
    if (GameObject* t = handle.get()) GameObject::Destroy(t);
  }).SetTarget(tracer);
}

void MountedMachineGun::ShowMuzzleFlash(bool show) {
  if (muzzleFlashShape) muzzleFlashShape->SetActive(show);
}

}  // namespace gv
