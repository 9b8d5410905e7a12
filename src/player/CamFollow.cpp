#include "player/CamFollow.hpp"

#include "platform/anim/Anim.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Time.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/CharacterActions.hpp"
#include "player/Weapon.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr int kAimLayer = 2;                  // the soldier's upper-body aim layer
constexpr float kShoulderCameraSide = 0.51f;  // what both shoulder switches set
constexpr size_t kRunningStateData = 3;       // standing right: the view while he runs

// The shoot bool of a weapon kind: the rifle's light recoil, the heavy one of the shotgun and
// the launcher.
const char* ShootBoolOf(WeaponType type) { return type == WeaponType::Rifle ? "LightShoot" : "HeavyShoot"; }

}  // namespace

// [SECTION] Lifecycle

void CamFollow::Awake() {
  if (!gameplayHandler) gameplayHandler = PlayerLevel::current;
  followComponent = virtualCamera ? virtualCamera->GetBody<ThirdPersonFollow>() : nullptr;
}

// Until the first stop nothing has set the follow body, whose defaults put the camera at the
// soldier's feet (his root) and far to his side: the level opened on a view from his ankles with
// him cut off. He starts by running, so the camera starts where it is when he runs on from a
// stop: the standing set-up's zoomed-out offset and lens, on the cover arrivals' camera side.
void CamFollow::Start() {
  ThirdPersonFollow* body = Body();
  if (!body) return;
  const CameraStateData& running = AllCameraStateData[kRunningStateData];
  body->cameraSide = kShoulderCameraSide;
  body->shoulderOffset = {running.ZoomOutRightShift, running.ZoomOutHeight, running.ZoomOutDistance};
  if (virtualCamera) virtualCamera->lens.fieldOfView = running.ZoomOutFOV;
}

ThirdPersonFollow* CamFollow::Body() {
  // The virtual camera may have been given its body after this rig woke up.
  if (!followComponent && virtualCamera) followComponent = virtualCamera->GetBody<ThirdPersonFollow>();
  return followComponent;
}

CharacterActions* CamFollow::Soldier() {
  if (!gameplayHandler) gameplayHandler = PlayerLevel::current;
  return gameplayHandler ? gameplayHandler->Soldier() : nullptr;
}

// [SECTION] Camera data

void CamFollow::SwitchCameraStateData(CameraState cameraState) {
  // The array is ordered sitting left, sitting right, standing left, standing right, briefcase.
  switch (cameraState) {
    case CameraState::StandingLeft: currentcameraStatedata = AllCameraStateData[2]; break;
    case CameraState::StandingRight: currentcameraStatedata = AllCameraStateData[3]; break;
    case CameraState::SittingLeft: currentcameraStatedata = AllCameraStateData[0]; break;
    case CameraState::SittingRight: currentcameraStatedata = AllCameraStateData[1]; break;
    case CameraState::BriefcaseOpening: currentcameraStatedata = AllCameraStateData[4]; break;
    default: break;  // a value outside the enum keeps the selection
  }
}

void CamFollow::UpdateCameraState() {
  currentcameraStatedata = AllCameraStateData[4];
  ZoomOut();
}

void CamFollow::SwitchToRightShoulder() {
  if (ThirdPersonFollow* body = Body()) body->cameraSide = kShoulderCameraSide;
}

void CamFollow::SwitchToLeftShoulder() {
  if (ThirdPersonFollow* body = Body()) body->cameraSide = kShoulderCameraSide;
}

void CamFollow::RotateCameraDegrees(float angle) {
  if (!virtualCamera || !Character) return;
  Character->SetRotation(Quaternion::Euler(0, angle, 0));
}

// [SECTION] Transitions

void CamFollow::ZoomIn() { StartTransition(TransitionKind::ZoomIn); }

void CamFollow::ZoomOut() {
  // The action camera holds the aim until its impact is over.
  if (const CharacterActions* soldier = Soldier(); soldier && !soldier->canAimOut) return;
  StartTransition(TransitionKind::ZoomOut);
}

void CamFollow::FocusOnPlayerWhenChangingCover() { StartTransition(TransitionKind::CoverChange); }

bool CamFollow::transitionRunning() const { return transition_ && IsRunning(transition_); }

void CamFollow::StartTransition(TransitionKind kind) {
  if (transition_) StopCoroutine(transition_);
  transition_ = {};
  // A routine cannot run on an inactive rig: the zoom is skipped, as is the end of the aim in it.
  if (!gameObject()->activeInHierarchy()) return;
  const CameraStateData& data = currentcameraStatedata;
  if (kind == TransitionKind::ZoomIn) {
    transition_ = StartCoroutine(Transition({data.ZoomInRightShift, data.ZoomInHeight, data.ZoomInDistance},
                                            data.ZoomInFOV, data.ZoomInTurn, kind));
  } else {
    transition_ = StartCoroutine(Transition({data.ZoomOutRightShift, data.ZoomOutHeight, data.ZoomOutDistance},
                                            data.ZoomOutFOV, data.ZoomOutTurn, kind));
  }
}

float CamFollow::FollowTurn() const {
  const Transform* follow = virtualCamera ? virtualCamera->follow.get() : nullptr;
  return follow ? Mathf::DeltaAngle(0, follow->localEulerAngles().y) : 0;
}

void CamFollow::SetFollowTurn(float turn) {
  if (Transform* follow = virtualCamera ? virtualCamera->follow.get() : nullptr)
    follow->SetLocalRotation(Quaternion::Euler(viewPitch, turn, 0));
}

Routine CamFollow::Transition(Vector3 goalOffset, float goalFov, float goalTurn, TransitionKind kind) {
  // The player's widening of the view applies to every goal of the gameplay lens.
  goalFov = ComfortRules::FieldOfView(goalFov, DataSaver::FieldOfViewBonus);
  const Vector3 startOffset = Body() ? Body()->shoulderOffset : goalOffset;
  const float startTurn = FollowTurn();
  if (kind == TransitionKind::ZoomOut) EndAimAtOnce();
  // Summed in double with a little slack, so that the rounding of twelve steps of 1/12 does not
  // cost the zoom a thirteenth frame.
  constexpr double kDoneSlack = 1e-6;
  double t = 0;
  for (;;) {
    t += static_cast<double>(Time::deltaTime()) * transitionSpeed;
    const bool done = t >= 1 - kDoneSlack;
    const float k = done ? 1.0f : Mathf::Clamp01(static_cast<float>(t));
    if (ThirdPersonFollow* body = Body()) body->shoulderOffset = startOffset + (goalOffset - startOffset) * k;
    SetFollowTurn(startTurn + (goalTurn - startTurn) * k);
    // A growing share of the remaining gap each frame: the lens soon runs ahead of the offset, and
    // it lands exactly on its goal when k reaches 1.
    if (virtualCamera) {
      float& fov = virtualCamera->lens.fieldOfView;
      fov = fov + (goalFov - fov) * k;
    }
    if (done) break;
    co_await nextFrame();
  }
  if (ThirdPersonFollow* body = Body()) body->shoulderOffset = goalOffset;
  if (kind == TransitionKind::ZoomIn) BeginAim();
}

// [SECTION] Aim

void CamFollow::EndAimAtOnce() {
  currentTween.Kill();
  CharacterActions* soldier = Soldier();
  if (!soldier) return;
  Weapon* weapon = soldier->currentWeapon;
  if (weapon) weapon->hasStartedFiring = false;
  soldier->isFiring = false;
  SetAimWeights(0);
  soldier->StopAnimation(ShootBoolOf(soldier->currentWeaponType));
  if (weapon && soldier->currentWeaponType == WeaponType::RPG) weapon->ChangeWeaponPlacement(false);
}

void CamFollow::BeginAim() {
  CharacterActions* soldier = Soldier();
  if (!soldier) return;
  soldier->isFiring = true;
  currentTween.Kill();
  currentTween = DOVirtual::Float(0, 1, CameraLookTowardsCrosshair, [this](float w) { SetAimWeights(w); })
                     .SetUpdate(true)
                     .SetTarget(this);
  if (soldier->currentWeaponType != WeaponType::RPG)
    soldier->PlayAnimation(ShootBoolOf(soldier->currentWeaponType));
  // The weapon in the hands when the aim completed starts firing after its delay. A zoom-out does
  // not call this off: after a quick release it still lands, so an aim completed again in the
  // meantime may fire before its own delay is over.
  Weapon* weapon = soldier->currentWeapon;
  if (!weapon) return;
  Handle<Weapon> firing = weapon;
  DOVirtual::DelayedCall(weapon->startDelay, [firing] {
    if (Weapon* w = firing) w->hasStartedFiring = true;
  }).SetTarget(weapon);
}

void CamFollow::SetAimWeights(float weight) {
  CharacterActions* soldier = Soldier();
  if (!soldier) return;
  if (Animator* animator = soldier->animator) animator->SetLayerWeight(kAimLayer, weight);
  if (MultiAimConstraint* spine = soldier->multiAimConstraintSpine) spine->weight = weight;
  if (MultiAimConstraint* hand = soldier->multiAimConstraintRightHand) hand->weight = weight;
}

}  // namespace gv
