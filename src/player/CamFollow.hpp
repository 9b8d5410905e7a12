#pragma once

#include <array>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "player/PlayerLevel.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Vector3.hpp"
#include "platform/tween/Tween.hpp"
#include "player/CameraState.hpp"
#include "player/CameraStateData.hpp"

namespace gv {

class Camera;
class CharacterActions;
class ThirdPersonFollow;
class VirtualCamera;

// The gameplay camera rig: one virtual camera behind the soldier's shoulder whose offset and
// field of view it changes per cover kind and for aiming. The end of a zoom-in is what sets the
// soldier firing; a zoom-out is what stops him.
class CamFollow : public Behaviour {
 public:
  // [SECTION] References
  Handle<Camera> mainCamera;
  Handle<VirtualCamera> virtualCamera;
  ThirdPersonFollow* followComponent = nullptr;  // the virtual camera's body, taken on creation
  Handle<Transform> Character;                   // turned by RotateCameraDegrees
  InterfaceHandle<PlayerLevel> gameplayHandler;  // taken from PlayerLevel::current when unset

  // [SECTION] Tuning
  float transitionSpeed = 5;                // transition progress per second of game time
  float CameraLookTowardsCrosshair = 0.3f;  // seconds of real time of the aim-weight rise
  float viewPitch = 0;                      // degrees the view looks down; see GameplayCameraDef
  // [0] sitting left, [1] sitting right, [2] standing left, [3] standing right, [4] briefcase.
  std::array<CameraStateData, 5> AllCameraStateData;
  CameraStateData currentcameraStatedata;

  // [SECTION] Operations
  void SwitchCameraStateData(CameraState cameraState);
  void FocusOnPlayerWhenChangingCover();
  void ZoomIn();
  void ZoomOut();
  void RotateCameraDegrees(float angle);  // absolute yaw, degrees
  void UpdateCameraState();
  void SwitchToRightShoulder();
  void SwitchToLeftShoulder();

  // True while a transition runs (zoom or cover change).
  bool transitionRunning() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  // What a transition is for: the zoom-in ends in the aim, a plain zoom-out first ends the aim,
  // a cover change only moves the camera.
  enum class TransitionKind { ZoomIn, ZoomOut, CoverChange };

  void StartTransition(TransitionKind kind);
  Routine Transition(Vector3 goalOffset, float goalFov, float goalTurn, TransitionKind kind);
  // The follow frame's turn under the view (the virtual camera's follow target, a child of the
  // soldier's camera target): the pitch down and `turn` degrees right.
  float FollowTurn() const;
  void SetFollowTurn(float turn);
  void EndAimAtOnce();
  void BeginAim();
  void SetAimWeights(float weight);  // 0..1, animation layer 2 and both aim constraints
  CharacterActions* Soldier();
  ThirdPersonFollow* Body();

  Tween currentTween;     // the running aim-weight rise
  RoutineId transition_;  // the running transition
};

}  // namespace gv
