#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "player/PlayerLevel.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Math.hpp"
#include "player/ObjectTemplate.hpp"
#include "player/content/CinematicCamerasDef.hpp"

namespace gv {

class Canvas;
class CameraBrain;
class ShotTarget;
class TestActionBullet;
class VirtualCamera;

// The final kill's action camera: the shot that would end the last enemy of an action-camera level
// becomes a bullet that leaves the muzzle in near-frozen time, flies to the hit point on real time
// with its own cameras (slowly, faster after a long way, time running normally again near the
// end), and deals the zone's grenade damage on arrival; the view holds 2 s of real time, then the
// game goes on. The weapon sets the controller's ActionCamActivated before it calls; this clears it.
// Traced as {"kind":"cam","name":"action","event":"start"|"end"}. The flight's tuned values are
// those of ActionCamDef, the struct the content loader fills.
class ActionCamBullet : public Behaviour, public ActionCamDef {
 public:
  // [SECTION] Authored (beside ActionCamDef's)
  ObjectTemplate bulletToInstantiate;        // carries a TestActionBullet; unset: a bare bullet, no cameras
  Handle<Canvas> HUDCanvas;                  // disabled during the sequence
  Handle<CameraBrain> cameraBrain;
  InterfaceHandle<PlayerLevel> gameplayHandler;  // the level's controller; PlayerLevel::current when unset

  // The weapon starts the camera on a final enemy at this health or less; the impact deals the
  // struck zone's grenade damage, so content must give every zone at least this much.
  static constexpr float kFinalKillHealth = 50;   // health points
  static constexpr float kImpactHoldSeconds = 2;  // real time
  static constexpr float kFrozenTimeScale = 0.01f;
  static constexpr float kFlightTimeScale = 0.05f;
  static constexpr float kCloseUpBlendSeconds = 2;

  // [SECTION] State
  float tempspeed = speed;  // `speed` as authored, restored at every flight's start
  Handle<GameObject> bullet;
  Handle<Transform> BulletSpawnPoints;
  Handle<GameObject> StartVCam;
  Handle<VirtualCamera> bulletVirtualCam;

  void ActivateActionCam(Vector3 hitpoint, ShotTarget* enemyHitDetection);
  bool flying() const { return flying_; }
  bool spedUp() const { return spedUp_; }

 protected:
  void Start() override;  // the authored speed, as it is on the first frame
  void Update() override;

 private:
  PlayerLevel* Controller() const;
  void SpawnBullet();
  Routine FreezeThenFly();
  void Fly();
  void Impact();
  Routine ImpactHold();
  void ShowCrosshair(bool shown) const;
  void SetSoldierAnimationSpeed(float value) const;
  static void TraceEvent(const char* event);

  Vector3 hitPoint_;
  InterfaceHandle<ShotTarget> zone_;
  Handle<TestActionBullet> parts_;
  Vector3 startPoint_;
  bool flying_ = false;
  bool firstFrame_ = false;
  bool spedUp_ = false;
  bool cameraChanged_ = false;
};

}  // namespace gv
