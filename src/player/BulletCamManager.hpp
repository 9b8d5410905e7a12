#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Vector3.hpp"
#include "player/ActionCamSettings.hpp"
#include "player/content/CinematicCamerasDef.hpp"

namespace gv {

class CameraBrain;
class MovableCrosshair;
class VirtualCamera;
class Weapon;

// The rocket's bullet camera: a rocket fired at an enemy is followed by a camera of its own in slow
// motion until it comes close to its target (or a fail-safe of real time runs out); the view then
// holds a moment of real time, still slow, and blends back. Traced as
// {"kind":"cam","name":"bullet","event":"start"|"end"}.
// The authored values (follow duration, offset, fail-safe, the settings per weapon) are those of
// BulletCamDef, the struct the content loader fills.
class BulletCamManager : public Behaviour, public BulletCamDef {
 public:
  static inline Handle<BulletCamManager> Instance;
  static constexpr int kIdlePriority = -10;
  static constexpr int kActivePriority = 100;
  static constexpr float kWallMargin = 0.3f;  // metres the camera keeps in front of a wall
  // What the camera keeps out of: everything but the soldier (9) and the projectiles (8).
  static constexpr uint32_t kWallLayers = ~((1u << 9) | (1u << 8));

  // [SECTION] Authored (beside BulletCamDef's)
  Handle<VirtualCamera> bulletCam;  // priority kIdlePriority when idle, kActivePriority when following
  Handle<CameraBrain> brainCamera;
  Handle<MovableCrosshair> movableCrosshair;  // hidden while the camera plays

  // [SECTION] State
  ActionCamSettings currentSettings;
  bool ActionCamActivated = false;  // following: the soldier cannot aim in, the weapon starts no action camera
  float tempblendtime = 0;          // the brain's blend time before the sequence, seconds
  Handle<Transform> bulletTransform, targetTransform;

  // Follows `bullet` toward `target` (either may be null: the fail-safe then ends it). Refused while
  // following. `firedBy` is the weapon whose held-back damage lands when the follow ends, if that
  // weapon still knows the zone it struck.
  void StartBulletCam(Transform* bullet, Transform* target, bool isRPG, Weapon* firedBy = nullptr);
  void StopBulletCam();
  // The follow or its hold is on.
  bool playing() const { return ActionCamActivated || holding_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine FailSafe();
  Routine HoldThenReturn();
  void ShowCrosshair(bool shown) const;
  Vector3 ClearOffset(const Transform& rocket) const;
  static void TraceEvent(const char* event);

  Handle<Weapon> firedBy_;
  RoutineId failSafe_;
  RoutineId hold_;
  bool holding_ = false;
};

}  // namespace gv
