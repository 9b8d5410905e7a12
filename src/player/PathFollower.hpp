#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/tween/Tween.hpp"
#include "player/PathCreator.hpp"

namespace gv {

class AudioSource;
class CameraTargetSmoother;
class CharacterActions;
class RouteGun;
class RouteStop;
class ParticleSystem;

// Moves its object along a route in straight lines at constant speed, from stop to stop: the
// player's soldier (driven by CharacterActions) or, in vehicle mode, an enemy vehicle that drives
// on its own and opens fire when it stops. Near a vault point the soldier vaults, near a slide
// stop he slides in.
class PathFollower : public Behaviour {
 public:
  // [SECTION] References
  Handle<PathCreator> pathCreator;  // the player's comes from the level object
  Handle<CharacterActions> characterActions;  // player mode; unset for vehicles
  InterfaceHandle<RouteGun> mountedMachineGun;  // vehicle mode
  Handle<CameraTargetSmoother> _cameraTargetSmoother;
  Handle<AudioSource> JumpSound;
  Handle<AudioSource> SlideSound;
  Handle<ParticleSystem> SlideParticles;

  // [SECTION] Tuning
  bool isAIVehicle = false;
  float moveSpeed = 5;              // metres per second
  float rotationSpeed = 5;          // turn rate factor per second
  float slideDistance = 2;          // metres from a slide stop at which the slide starts
  float jumpTriggerDistance = 1.5f; // metres from a vault point at which the vault starts
  float jumpTriggerDelay = 1;       // seconds of game time a vault lasts
  float moveSpeedWhenjumping = 1;   // metres per second during a vault

  // [SECTION] State
  int currentWaypointIndex = 0;  // the waypoint being approached
  bool isMoving = false;
  bool isPaused = false;  // halted at a stop
  bool hasStartedJump = false;
  bool isJumping = false;
  bool hasStartedSlide = false;
  bool isSliding = false;
  bool isTutorialLevel = false;  // copied from the level object on the first frame
  float tempMoveSpeed = 5;       // moveSpeed as it was on the first frame

  // [SECTION] Operations
  void StartFollowing();
  void StopFollowing();
  void MoveToNextWaypoint();
  void StartJumpOver();
  void StartSlide();
  void StopSlide();
  void AutoFireCode();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Routine JumpOverRoutine();
  // The player-mode steps of reaching a stop, in their order.
  void ArriveAtPlayerStop();
  // The tutorial's grenade lesson at the stop that teaches it.
  void ShowGrenadeLesson();
  void SendCoverEvents(const RouteStop& stop, int stopIndex);
  // A vault or slide starting while the hand is still going back onto the gun ends that return,
  // which would otherwise lift the weight again under the new move.
  void EndLeftHandReturn();
  // The hand goes back onto the gun, weight 0 to 1 over 0.15 s; `silenceSlide` stops the slide
  // sound on every step of the way.
  void ReturnLeftHand(bool silenceSlide);
  void StopSlideSoundIfPlaying();
  float AutoFireSeconds() const;
  // The level object of the player's level and its current stop; null when there is none.
  static RouteStop* CurrentStop();
  static bool AtFinalCutSceneStop();

  float jumpWaitSeconds_ = 1;  // the vault's length as it was on the first frame, game seconds
  RoutineId jumpRoutine_;
  Tween leftHandTween_;
  bool leftHandTweenSilencesSlide_ = false;
};

}  // namespace gv
