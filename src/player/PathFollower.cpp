#include "player/PathFollower.hpp"

#include <algorithm>
#include <string>

#include "player/PlayerLevel.hpp"
#include "player/RouteGun.hpp"
#include "player/RouteStop.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "player/CameraTargetSmoother.hpp"
#include "player/CharacterActions.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/Weapon.hpp"
#include "progress/DataSaver.hpp"
#include "services/AnalyticsManager.hpp"

// Sections:
//   [SECTION] Lifecycle
//   [SECTION] Following the route
//   [SECTION] The per-frame step
//   [SECTION] Vault and slide
//   [SECTION] Reaching a stop
//   [SECTION] Aiming again after the run

namespace gv {
namespace {

constexpr float kArrivalDistance = 0.1f;         // metres: closer than this, a waypoint is reached
constexpr float kNoHeadingDistance = 1e-5f;      // metres: this close, there is no direction to face
constexpr float kLeftHandReturnSeconds = 0.15f;  // game seconds, the hand back onto the gun
constexpr float kVaultSoundVolume = 0.05f;       // stored Sounds volume from which the vault is heard
constexpr float kSlideSoundVolume = 0.1f;        // stored Sounds volume from which the slide is heard
// The weapon's own default, used while the soldier holds no weapon (the slots are not built).
constexpr float kDefaultAutoFireSeconds = 0.3f;

}  // namespace

// [SECTION] Lifecycle

void PathFollower::Awake() {
  RegisterMethod("AutoFireCode", [this] { AutoFireCode(); });
}

void PathFollower::Start() {
  tempMoveSpeed = moveSpeed;
  jumpWaitSeconds_ = jumpTriggerDelay;
  if (isAIVehicle) {
    StartFollowing();
    return;
  }
  if (const PlayerLevel* level = PlayerLevel::current) isTutorialLevel = level->IsTutorialLevel();
}

// [SECTION] Following the route

void PathFollower::StartFollowing() {
  isMoving = true;
  isPaused = false;
  // The very first start stands on waypoint 0 and heads for waypoint 1; a start from a stop heads
  // for the waypoint after it.
  if (currentWaypointIndex == 0 && pathCreator && !pathCreator->waypoints.empty()) {
    if (const Transform* first = pathCreator->waypoints.front().transform)
      transform()->SetPosition(first->position());
  }
  MoveToNextWaypoint();
  if (!isAIVehicle && _cameraTargetSmoother) _cameraTargetSmoother->SwitchSmoothSpeedToRunning();
}

void PathFollower::MoveToNextWaypoint() {
  ++currentWaypointIndex;
  const size_t count = pathCreator ? pathCreator->waypoints.size() : 0;
  if (static_cast<size_t>(currentWaypointIndex) >= count) {
    // The end of the route: halt, and begin again at waypoint 0 on a later start.
    isMoving = false;
    currentWaypointIndex = 0;
  }
}

// [SECTION] The per-frame step

void PathFollower::Update() {
  if (!pathCreator || pathCreator->waypoints.empty() || isPaused || !isMoving) return;
  const size_t index = static_cast<size_t>(currentWaypointIndex);
  if (index >= pathCreator->waypoints.size()) return;
  const Waypoint& waypoint = pathCreator->waypoints[index];
  if (!waypoint.transform) {
    Log::Once(Cat("PathFollower.missingWaypoint.", name()),
              Cat("PathFollower '", name(), "': waypoint ", currentWaypointIndex, " of route '",
                  pathCreator->name(), "' has no transform; the follower waits"));
    return;
  }
  // Game time: slow motion slows the run, the pause (time scale 0) freezes it.
  const float dt = Time::deltaTime();
  Transform* self = transform();
  const Vector3 target = waypoint.transform->position();
  const Vector3 toTarget = target - self->position();
  const float distance = toTarget.magnitude();
  const Vector3 direction = distance > kNoHeadingDistance ? toTarget / distance : Vector3::zero;

  self->SetPosition(Vector3::MoveTowards(self->position(), target, moveSpeed * dt));
  if (direction != Vector3::zero)
    self->SetRotation(Quaternion::Slerp(self->rotation(), Quaternion::LookRotation(direction),
                                        std::min(rotationSpeed * dt, 1.0f)));

  const float d = Vector3::Distance(self->position(), target);
  // A vault that has ended while still short of its point starts again here.
  if (!hasStartedJump && waypoint.isJumpOverPoint && d <= jumpTriggerDistance) {
    hasStartedJump = true;
    StartJumpOver();
  }
  if (!hasStartedSlide && waypoint.isStopPoint && waypoint.isSlidePoint && d <= slideDistance) {
    hasStartedSlide = true;
    StartSlide();
  }
  if (d < kArrivalDistance) {
    if (!waypoint.isStopPoint) {
      MoveToNextWaypoint();
      return;
    }
    StopSlide();
    StopFollowing();
  }
}

// [SECTION] Vault and slide

void PathFollower::StartJumpOver() {
  EndLeftHandReturn();
  moveSpeed = moveSpeedWhenjumping;
  if (characterActions) characterActions->SetLeftHandIKWeight(0);
  isJumping = true;
  if (JumpSound && DataSaver::Sounds >= kVaultSoundVolume) JumpSound->Play();
  if (characterActions) characterActions->PlayAnimation("JumpOver");
  if (jumpRoutine_) StopCoroutine(jumpRoutine_);
  jumpRoutine_ = StartCoroutine(JumpOverRoutine());
}

Routine PathFollower::JumpOverRoutine() {
  co_await wait(jumpWaitSeconds_);
  jumpRoutine_ = {};
  hasStartedJump = false;
  isJumping = false;
  if (characterActions) characterActions->StopAnimation("JumpOver");
  moveSpeed = tempMoveSpeed;
  ReturnLeftHand(false);
}

void PathFollower::StartSlide() {
  EndLeftHandReturn();
  if (SlideSound && DataSaver::Sounds >= kSlideSoundVolume) {
    StopSlideSoundIfPlaying();
    SlideSound->Play();
  }
  if (SlideParticles) SlideParticles->Play();
  if (characterActions) characterActions->SetLeftHandIKWeight(0);
  isSliding = true;
  if (characterActions) characterActions->PlayAnimation("RunningSlide");
}

void PathFollower::StopSlide() {
  if (!hasStartedSlide) return;
  isSliding = false;
  hasStartedSlide = false;
  if (characterActions) characterActions->StopAnimation("RunningSlide");
  if (SlideParticles) SlideParticles->Stop();
  ReturnLeftHand(true);
}

void PathFollower::EndLeftHandReturn() {
  if (!leftHandTween_.IsActive()) return;
  leftHandTween_.Kill();
  // The ended return would have silenced the slide on its next step.
  if (leftHandTweenSilencesSlide_) StopSlideSoundIfPlaying();
}

void PathFollower::ReturnLeftHand(bool silenceSlide) {
  EndLeftHandReturn();
  Handle<CharacterActions> soldier = characterActions;
  leftHandTweenSilencesSlide_ = silenceSlide;
  leftHandTween_ = Tween::FromTo(0.0f, 1.0f, kLeftHandReturnSeconds, [soldier](float weight) {
    if (soldier) soldier->SetLeftHandIKWeight(weight);
  });
  leftHandTween_.SetTarget(this);
  if (silenceSlide) leftHandTween_.OnUpdate([this] { StopSlideSoundIfPlaying(); });
}

void PathFollower::StopSlideSoundIfPlaying() {
  if (SlideSound && SlideSound->isPlaying()) SlideSound->Stop();
}

// [SECTION] Reaching a stop

void PathFollower::StopFollowing() {
  isMoving = false;
  isPaused = true;
  if (isAIVehicle) {
    if (mountedMachineGun) mountedMachineGun->StartFiring();
  } else {
    ArriveAtPlayerStop();
  }
  // Keep the soldier unset on a vehicle's follower: it would schedule the player's aim.
  if (characterActions && !AtFinalCutSceneStop()) Invoke("AutoFireCode", AutoFireSeconds());
}

void PathFollower::ArriveAtPlayerStop() {
  CharacterActions* soldier = characterActions;
  PlayerLevel* gh = PlayerLevel::current;
  if (_cameraTargetSmoother) {
    _cameraTargetSmoother->SwitchSmoothSpeedToCover();
  } else {
    Log::Once(Cat("PathFollower.noSmoother.", name()),
              Cat("PathFollower '", name(), "': reached a stop with no camera target smoother"));
  }
  if (soldier) {
    soldier->lastPlayerEliminated = false;
    soldier->lastPlayerAtAnyCoverPointEliminated = false;
  }
  if (gh) gh->OnStopReached();
  if (soldier && soldier->footstepAudioSource) soldier->footstepAudioSource->Stop();
  if (soldier) soldier->TakeCover();

  RouteStop* stop = CurrentStop();
  if (!gh || !stop) {
    Log::Error(Cat("PathFollower '", name(), "': reached a stop with no level object or current stop"));
    return;
  }
  const bool grenadeLesson = isTutorialLevel && stop->IsGrenadeLessonStop();
  if (grenadeLesson) ShowGrenadeLesson();
  if (stop->StopCover() != Cover::hasLastCutscene) {
    // The first checkpoint's enemies were made when the level started.
    if (!stop->IsFirstStop()) stop->MakeNewEnemies();
    if (soldier) soldier->isInCover = true;
    gh->RenewStopEnemies();
    MovableCrosshair* crosshair = gh->Crosshair() ? gh->Crosshair()
                                  : soldier       ? soldier->movableCrosshair.get()
                                                  : nullptr;
    if (crosshair) crosshair->ActivateDeactivateCrosshair(true);
    if (grenadeLesson) SetActive(gh->Hud().AimAndFireBtn, false);
  }
  if (stop->IsIndoorStop()) {
    SetActive(gh->Hud().AirstrikeBtn, false);
  } else if (!isTutorialLevel) {
    SetActive(gh->Hud().AirstrikeBtn, true);
  }
  SendCoverEvents(*stop, gh->CurrentStopIndex());
}

void PathFollower::ShowGrenadeLesson() {
  const SoldierHud hud = PlayerLevel::current->Hud();
  SetActive(hud.AllOtherControls, true);
  SetActive(hud.GrenadeTutorialPanel, true);
  SetActive(hud.AimAndFireBtn, false);
  SetActive(hud.AimToFireObj, false);
  if (hud.tutorialAudioSource) {
    hud.tutorialAudioSource->clip = hud.SecondAudioClip;
    hud.tutorialAudioSource->Play();
  }
}

void PathFollower::SendCoverEvents(const RouteStop& stop, int stopIndex) {
  const std::string globalLevel = std::to_string(DataSaver::GlobalLevels.Get());
  AdjustEventsData data;
  data.levelNumber = globalLevel;
  data.checkpoint_id = std::to_string(stop.CheckpointNumber());
  AnalyticsManager::Adjust_Current_Cover(data);
  AnalyticsManager::CustomOtherEvent("level_" + globalLevel + "_cover_" + std::to_string(stopIndex + 1));
}

float PathFollower::AutoFireSeconds() const {
  const Weapon* weapon = characterActions ? characterActions->currentWeapon.get() : nullptr;
  return weapon ? weapon->AutoFireTime : kDefaultAutoFireSeconds;
}

RouteStop* PathFollower::CurrentStop() {
  PlayerLevel* level = PlayerLevel::current;
  return level ? level->CurrentStop() : nullptr;
}

bool PathFollower::AtFinalCutSceneStop() {
  const RouteStop* stop = CurrentStop();
  return stop && stop->StopCover() == Cover::hasLastCutscene;
}

// [SECTION] Aiming again after the run

void PathFollower::AutoFireCode() {
  PlayerLevel* gh = PlayerLevel::current;
  // The player kept holding the aim while running: the soldier peeks out and fires by himself.
  if (gh && gh->AimHeld() && !isTutorialLevel) gh->AimInAimOut(true);
}

}  // namespace gv
