#include "player/BulletCamManager.hpp"

#include <algorithm>

#include "player/PlayerLevel.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/OffsetFollow.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/Weapon.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

void BulletCamManager::Awake() {
  Instance = this;
  if (bulletCam) bulletCam->priority = kIdlePriority;
}

void BulletCamManager::TraceEvent(const char* event) {
  if (Trace::enabled()) Trace::Record({{"kind", "cam"}, {"name", "bullet"}, {"event", event}});
}

void BulletCamManager::ShowCrosshair(bool shown) const {
  MovableCrosshair* crosshair = movableCrosshair.get();
  if (!crosshair && PlayerLevel::current) crosshair = PlayerLevel::current->Crosshair();
  if (crosshair) crosshair->ActivateDeactivateCrosshair(shown);
}

// [SECTION] The follow

void BulletCamManager::StartBulletCam(Transform* bullet, Transform* target, bool isRPG, Weapon* firedBy) {
  if (ActionCamActivated) return;
  // A new follow during the hold of the last one takes the view over; the blend time saved before
  // the first is the one to restore, not the cut this camera set meanwhile.
  if (holding_) {
    StopCoroutine(hold_);
    holding_ = false;
    TraceEvent("end");
  } else if (brainCamera) {
    tempblendtime = brainCamera->defaultBlendTime;
  }
  currentSettings = isRPG ? RPGSettings : OtherWeaponsSettings;
  ShowCrosshair(false);
  if (brainCamera) brainCamera->defaultBlendTime = 0;  // cut onto the shot
  ActionCamActivated = true;
  Time::SetSlowMotion(
      ComfortRules::SlowMotionScale(currentSettings.slowMoFactor, ComfortRules::Level(DataSaver::SlowMotionCameras)));
  bulletTransform = bullet;
  targetTransform = target;
  firedBy_ = firedBy;
  if (VirtualCamera* cam = bulletCam) {
    cam->follow = bullet;
    cam->lookAt = bullet;
    cam->priority = kActivePriority;
    // The offset turns with the shot, with no lag: the camera rides on it.
    if (auto* body = cam->GetBody<OffsetFollow>()) {
      body->positionDamping = Vector3::zero;
      body->followOffset = cameraOffset;
      body->bindingMode = OffsetFollow::BindingMode::LockToTarget;
    }
    if (bullet) {
      const Vector3 offset = ClearOffset(*bullet);
      if (auto* body = cam->GetBody<OffsetFollow>()) body->followOffset = offset;
      cam->OnTargetObjectWarped(bullet, Vector3::zero);
      cam->ForceCameraPosition(bullet->position() + bullet->rotation() * offset, bullet->rotation());
    }
  }
  if (failSafe_) StopCoroutine(failSafe_);
  failSafe_ = StartCoroutine(FailSafe());
  TraceEvent("start");
}

// A shot that never comes close enough (it burst early, or there was no target) ends on real time.
Routine BulletCamManager::FailSafe() {
  float timer = 0;  // seconds of real time
  for (;;) {
    co_await nextFrame();
    if (!ActionCamActivated) co_return;
    timer += Time::unscaledDeltaTime();
    if (timer >= maxBulletCamTime) {
      StopBulletCam();
      co_return;
    }
  }
}

// The authored offset rides behind the rocket; a rocket fired over a cover wall (or past a
// building) put that point inside the wall, and the view showed its inner faces. The camera is
// drawn in along the offset to stop short of the first static collider between it and the rocket.
Vector3 BulletCamManager::ClearOffset(const Transform& rocket) const {
  const Vector3 along = rocket.rotation() * cameraOffset;
  const float length = along.magnitude();
  if (length <= kWallMargin) return cameraOffset;
  for (const RaycastHit& hit : Physics::RaycastAll(rocket.position(), along / length, length, kWallLayers)) {
    if (hit.rigidbody) continue;  // the rocket itself, ragdolls, loose gear: nothing to stand in
    return cameraOffset * (std::max(0.0f, hit.distance - kWallMargin) / length);
  }
  return cameraOffset;
}

void BulletCamManager::Update() {
  if (ActionCamActivated && bulletTransform && bulletCam)
    if (auto* body = bulletCam->GetBody<OffsetFollow>()) body->followOffset = ClearOffset(*bulletTransform);
  if (!ActionCamActivated || !bulletTransform || !targetTransform) return;
  if (Vector3::Distance(bulletTransform->position(), targetTransform->position()) > currentSettings.stopDistanceFromTarget)
    return;
  StopBulletCam();
  bulletTransform = nullptr;
  targetTransform = nullptr;
}

void BulletCamManager::StopBulletCam() {
  if (!ActionCamActivated) return;
  if (VirtualCamera* cam = bulletCam) {
    cam->follow = nullptr;
    cam->lookAt = nullptr;
  }
  ActionCamActivated = false;
  if (failSafe_) StopCoroutine(failSafe_);
  failSafe_ = {};
  holding_ = true;
  hold_ = StartCoroutine(HoldThenReturn());
}

// [SECTION] The hold and the way back

Routine BulletCamManager::HoldThenReturn() {
  // The held-back damage belongs to the weapon that fired, not to whatever is in the hands now
  // (the launcher is dropped while its rocket flies); the launcher's own rocket deals its blast.
  if (Weapon* weapon = firedBy_; weapon && weapon->hitDetection) weapon->DoDamageNow();
  firedBy_ = nullptr;
  co_await waitRealtime(followDuration);  // still slow: the view lingers on the blast
  if (VirtualCamera* cam = bulletCam) cam->priority = kIdlePriority;
  Time::EndSlowMotion();
  if (brainCamera) brainCamera->defaultBlendTime = tempblendtime;
  ShowCrosshair(true);
  holding_ = false;
  TraceEvent("end");
}

}  // namespace gv
