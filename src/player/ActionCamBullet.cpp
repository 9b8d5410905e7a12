#include "player/ActionCamBullet.hpp"

#include "player/ShotTarget.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/ui/Canvas.hpp"
#include "player/BulletPool.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/TestActionBullet.hpp"
#include "player/Weapon.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

// [SECTION] Set-up

void ActionCamBullet::Start() { tempspeed = speed; }

PlayerLevel* ActionCamBullet::Controller() const {
  return gameplayHandler ? gameplayHandler.get() : PlayerLevel::current.get();
}

void ActionCamBullet::TraceEvent(const char* event) {
  if (Trace::enabled()) Trace::Record({{"kind", "cam"}, {"name", "action"}, {"event", event}});
}

void ActionCamBullet::ShowCrosshair(bool shown) const {
  const PlayerLevel* gh = Controller();
  if (MovableCrosshair* crosshair = gh ? gh->Crosshair() : nullptr) crosshair->ActivateDeactivateCrosshair(shown);
}

void ActionCamBullet::SetSoldierAnimationSpeed(float value) const {
  const PlayerLevel* gh = Controller();
  const CharacterActions* soldier = gh ? gh->Soldier() : nullptr;
  if (soldier && soldier->animator) soldier->animator->speed = value;
}

// [SECTION] The start: near-frozen time at the muzzle

void ActionCamBullet::ActivateActionCam(Vector3 hitpoint, ShotTarget* enemyHitDetection) {
  if (bullet || flying_) return;  // one final kill at a time
  PlayerLevel* gh = Controller();
  CharacterActions* soldier = gh ? gh->Soldier() : nullptr;
  hitPoint_ = hitpoint;
  zone_ = enemyHitDetection;
  ShowCrosshair(false);
  if (soldier) soldier->canAimOut = false;
  const Weapon* weapon = soldier ? soldier->currentWeapon.get() : nullptr;
  BulletSpawnPoints = weapon && weapon->bulletSpawn ? weapon->bulletSpawn.get()
                      : weapon                      ? weapon->transform()
                                                    : nullptr;
  if (HUDCanvas) HUDCanvas->SetEnabled(false);
  SpawnBullet();
  if (cameraBrain) cameraBrain->defaultBlendTime = blendValueOfBrainCamera;
  const TestActionBullet* parts = parts_;
  StartVCam = parts ? parts->StartVCam.get() : nullptr;
  bulletVirtualCam = parts ? parts->bulletVirtualCam.get() : nullptr;
  bullet->SetActive(true);
  if (bulletVirtualCam) bulletVirtualCam->gameObject()->SetActive(false);
  TraceEvent("start");
  StartCoroutine(FreezeThenFly());
}

// A copy of the template at the muzzle; without a template a bare bullet still makes the journey,
// so the kill lands and the game goes on, only without the bullet's cameras.
void ActionCamBullet::SpawnBullet() {
  GameObject* made = bulletToInstantiate ? bulletToInstantiate(BulletSpawnPoints.get()) : nullptr;
  if (!made) made = GameObject::Create("ActionBullet", BulletSpawnPoints.get(), false);
  made->transform()->SetLocalPosition(Vector3::zero);
  made->transform()->SetLocalRotation(Quaternion::identity);
  bullet = made;
  parts_ = made->GetComponent<TestActionBullet>();
}

Routine ActionCamBullet::FreezeThenFly() {
  SetSoldierAnimationSpeed(runtimeAnimatorSpeed);
  const ComfortLevel comfort = ComfortRules::Level(DataSaver::SlowMotionCameras);
  Time::SetSlowMotion(ComfortRules::SlowMotionScale(kFrozenTimeScale, comfort));
  co_await waitRealtime(delayyyyyyy);
  Time::SetSlowMotion(ComfortRules::SlowMotionScale(kFlightTimeScale, comfort));
  flying_ = true;
  firstFrame_ = true;
}

// [SECTION] The flight, on real time

void ActionCamBullet::Update() {
  if (flying_) Fly();
}

void ActionCamBullet::Fly() {
  GameObject* shot = bullet;
  if (!shot) {  // lost with its scene: land the kill all the same
    flying_ = false;
    Impact();
    return;
  }
  Transform* t = shot->transform();
  if (firstFrame_) {
    firstFrame_ = false;
    t->SetParent(nullptr, true);
    startPoint_ = t->position();
    spedUp_ = false;
    cameraChanged_ = false;
    speed = tempspeed;
  }
  const Vector3 p = t->position();
  const float remaining = Vector3::Distance(p, hitPoint_);
  const float flown = Vector3::Distance(p, startPoint_);
  t->SetPosition(Vector3::MoveTowards(p, hitPoint_, speed * Time::unscaledDeltaTime()));
  const Vector3 ahead = hitPoint_ - t->position();
  if (ahead.sqrMagnitude() > 1e-8f) t->SetRotation(Quaternion::LookRotation(ahead, Vector3::up));

  PlayerLevel* gh = Controller();
  if (flown > increaseSpeedBulletThreshold && !spedUp_) {
    // After a long way the bullet hurries, and the soldier goes back into cover meanwhile.
    spedUp_ = true;
    speed = increasedspeed;
    if (CharacterActions* soldier = gh ? gh->Soldier() : nullptr) soldier->canAimOut = true;
    if (gh) gh->AimInAimOut(false);
  }
  if (remaining < changeCameraThreshold && !cameraChanged_) {
    cameraChanged_ = true;
    if (cameraBrain) cameraBrain->defaultBlendTime = kCloseUpBlendSeconds;
    if (StartVCam) StartVCam->SetActive(false);
    if (bulletVirtualCam) bulletVirtualCam->gameObject()->SetActive(true);
  }
  if (remaining < removeFollowingThreshold) {
    // Close to the target time runs normally, and the close-up stays where it is to watch.
    Time::EndSlowMotion();
    if (VirtualCamera* closeUp = bulletVirtualCam) {
      closeUp->follow = nullptr;
      closeUp->transform()->SetParent(nullptr, true);
    }
  }
  if (remaining <= distanceThreshold) {
    if (const TestActionBullet* parts = parts_; parts && parts->Trail) parts->Trail->SetActive(false);
    flying_ = false;
    Impact();
  }
}

// [SECTION] The impact and its hold

void ActionCamBullet::Impact() {
  if (ShotTarget* zone = zone_) zone->onGrenadeHitDamage(hitPoint_);
  const PlayerLevel* gh = Controller();
  EffectPool* effects = gh && gh->ImpactEffects() ? gh->ImpactEffects() : EffectPool::Instance.get();
  if (effects) effects->GetEffect("Blood", hitPoint_, EffectPool::ImpactRotation("Blood", hitPoint_, Vector3::zero));
  if (GameObject* shot = bullet) shot->SetActive(false);
  StartCoroutine(ImpactHold());
}

// Owned by this component, not the bullet: the game's time and HUD come back whatever becomes of it.
Routine ActionCamBullet::ImpactHold() {
  co_await waitRealtime(kImpactHoldSeconds);
  SetSoldierAnimationSpeed(1);
  if (BulletPool::Instance) BulletPool::Instance->ResumeAllBullets();
  if (HUDCanvas) HUDCanvas->SetEnabled(true);
  if (GameObject* shot = bullet) GameObject::Destroy(shot);
  if (VirtualCamera* closeUp = bulletVirtualCam) GameObject::Destroy(closeUp->gameObject());
  bullet = nullptr;
  StartVCam = nullptr;
  bulletVirtualCam = nullptr;
  Time::EndSlowMotion();
  PlayerLevel* gh = Controller();
  if (gh) gh->SetActionCamRunning(false);
  if (cameraBrain) cameraBrain->defaultBlendTime = kCloseUpBlendSeconds;
  ShowCrosshair(true);
  // The aim comes back here even for a short shot that never sped up: otherwise the soldier could
  // never aim out again, and his gun would keep firing for the rest of the level.
  if (CharacterActions* soldier = gh ? gh->Soldier() : nullptr) {
    soldier->canAimOut = true;
    if (!spedUp_) gh->AimInAimOut(false);
  }
  TraceEvent("end");
}

}  // namespace gv
