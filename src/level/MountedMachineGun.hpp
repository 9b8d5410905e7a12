#pragma once

#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "player/DestructibleGun.hpp"
#include "player/ObjectTemplate.hpp"
#include "player/RouteGun.hpp"

namespace gv {

class AudioSource;
class Collider;
class GameplayHandler;
class HUDNavigationElement;
class ParticleSystem;

// An enemy vehicle with a mounted machine gun, the opponent of a vehicle stop. It drives its own
// route (a PathFollower in vehicle mode) and, once stopped, turns the gun toward the soldier and
// fires bursts of 20 shots 0.1 s apart with a 2 s pause between them. A shot hurts the soldier
// only when the ray reaches him out of cover and aiming. Small arms do nothing to it: a rocket's
// or a missile's blast destroys it, which counts as one defeat and slows the game for a moment.
class MountedMachineGun : public Behaviour, public RouteGun, public DestructibleGun {
 public:
  static constexpr int maxBulletsPerBurst = 20;
  static constexpr float kBurstPause = 2;  // seconds: what a pause lasts after the first

  // [SECTION] References
  Handle<Collider> PickUpCollider;   // the vehicle's collider, disabled when destroyed
  Handle<GameObject> OkPickup;       // intact model
  Handle<GameObject> DestroyedPickup;  // the wreck
  Handle<Transform> gunBarrel;       // declared, not read
  Handle<Transform> gunPivot;        // the turning part; its forward axis points away from the target
  ObjectTemplate bullet;             // the visible tracer
  Handle<Transform> firePoint;       // the muzzle
  Handle<Transform> targetEnemy;     // what the gun turns toward (the soldier)
  Handle<ParticleSystem> muzzleFlash;
  Handle<GameObject> muzzleFlashShape;  // the flash as drawn, shown for a moment with each shot
  Handle<GameplayHandler> gameplayHandler;
  std::vector<AudioClipRef> ShotSoundClips;
  AudioClipRef DeathClip;  // declared, not played
  Handle<AudioSource> ShotSound;
  Handle<HUDNavigationElement> marker;  // its HUD marker, hidden for good when destroyed

  // [SECTION] Tuning
  float rotationSpeed = 5;
  float fireRate = 0.1f;     // seconds between shots
  float bulletSpeed = 0.05f; // seconds of tracer flight
  float tracerLifetime = 2;  // seconds from the shot to the tracer's removal
  float tracerJitter = 0.05f;   // metres either way on each axis
  float tracerOvershoot = 5;    // metres past the soldier
  float slowMotionScale = 0.3f;
  float slowMotionSeconds = 2;  // real time
  float muzzleFlashSeconds = 0.05f;

  // [SECTION] State
  bool isAlive = true;
  bool isFiring = false;  // set when the vehicle stops
  float fireCooldown = 0;   // seconds until the next shot
  int bulletsFired = 0;     // shots of the current burst
  float burstCooldown = 2;  // seconds left of the pause between bursts
  bool isBurstCooldown = false;
  int currentSoundIndex = 0;  // next entry of ShotSoundClips

  // [SECTION] Operations
  void StartFiring() override;
  void StopFiring();
  // Destroys the gun and its vehicle: one defeat at the current stop, the wreck shown, a short
  // slow motion. Nothing the second time.
  void DestroyPickp();
  // What a rocket's or a missile's blast does to the gun it reaches: DestroyPickp.
  void DestroyByBlast() override { DestroyPickp(); }
  // Shots made, including those skipped while the soldier runs (tests and the trace).
  int shotsFired() const { return shotsFired_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void TurnTowardTarget();
  void Fire();
  void PlayShotSound();
  void StrikeAlongRay();
  void LaunchTracer();
  void PlaySlowMotion();
  void ShowMuzzleFlash(bool show);
  bool OwnCollider(const Collider* collider) const;

  int shotsFired_ = 0;
  float flashLeft_ = 0;  // seconds the flash stays shown
};

}  // namespace gv
