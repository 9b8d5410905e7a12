#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "player/WeaponType.hpp"
#include "player/content/WeaponDef.hpp"

namespace gv {

class AudioSource;
class BulletCamManager;
class BulletPool;
class CamFollow;
class CharacterActions;
class ShotTarget;
class ParticleSystem;

// A gun the soldier can hold: each rifle and shotgun of his lists and the rocket launcher. Only the
// one in the hands is active, so only it runs. Rifles and shotguns fire by themselves while the
// soldier is out of cover with the aim complete; the launcher fires one rocket when the aim is
// released. Hits are resolved at once along the camera ray through the crosshair; the visible
// bullet is decoration. It keeps its magazine and reload, kicks the camera on each shot and plays
// its sounds. The damage of a hit is the struck zone's.
class Weapon : public Behaviour {
 public:
  // [SECTION] Authored (from the weapon catalogue)
  WeaponType currentWeaponType = WeaponType::Rifle;
  std::string currentWeaponName;  // reported at the end of a level
  float fireRate = 0.5f;          // seconds of game time, least time between two shots
  float startDelay = 1;           // seconds of game time from a completed aim to the first shot
  int maxAmmo = 10;               // rounds in a magazine
  float reloadTime = 2;           // seconds of game time
  float beforReloadTime = 0.5f;   // seconds of game time before a shotgun's reload
  float AutoFireTime = 0.3f;      // seconds of game time from a reload or a stop to aiming again by itself
  int poolSize = 5;               // fire-sound voices in use, at most the length of `pool`
  RecoilSettings WeaponRecoil, AirStrikeRecoil, GrenadeShake;
  std::vector<AudioClipRef> FireSoundClip;
  AudioClipRef ReloadSoundClip;

  // [SECTION] References
  Handle<Transform> bulletSpawn;      // the muzzle
  Handle<Transform> crosshair;        // the HUD crosshair; its position is read as screen pixels
  uint32_t aimColliderLayerMask = ~0u;  // layers the aim ray can hit
  Handle<Transform> debugTransform;   // moved to the aim point every frame
  Handle<Transform> LeftHandPos;      // the fore grip the soldier's left hand holds
  Handle<Transform> LeftHintPos;      // where his left elbow points
  Handle<ParticleSystem> MuzzleFlash, BulletShell;  // optional
  Handle<BulletPool> bulletPool;      // taken from BulletPool::Instance when unset
  std::vector<Handle<AudioSource>> pool;  // fire-sound voices
  Handle<AudioSource> reloadSource;
  Handle<Transform> cameraTransform;  // kicked by recoil
  Handle<GameObject> OriginalMag, HandMag;  // optional
  std::function<GameObject*()> DroppedMagTemplate;  // optional: the magazine that falls out
  Handle<Transform> MagDropPoint;
  Handle<GameObject> RPGbullet;  // launcher only: the rocket shown in the loaded launcher
  Handle<Transform> Normal, Firing;  // launcher only: resting and shoulder placements
  // Launcher only: makes the empty launcher thrown away after its shot (unset: none is thrown).
  std::function<GameObject*()> RPGToDrop;
  Handle<CharacterActions> characterActions;
  Handle<CamFollow> camFollow;  // taken from the soldier when unset

  // [SECTION] State
  int currentAmmo = 10;
  bool isReloading = false;
  float lastFireTime = 0;         // game time of the last shot
  bool hasStartedFiring = false;  // the aim is complete and the start delay has passed
  bool RPGCanFire = false;        // the launcher fires its rocket on its next frame
  // A reload or its half-second tail runs: weapon switches and the medkit are refused.
  bool AddDelayAfterReloadForChangingWeapon = false;
  Vector3 mouseWorldPosition;  // where the aim ray ends
  bool hasHit = false;         // the aim ray struck a collider this frame
  RaycastHit hit;              // what it struck
  Handle<GameObject> bullet;   // the visible bullet last fired
  InterfaceHandle<ShotTarget> hitDetection;  // the hit zone last struck
  Vector3 originalCameraPosition;
  Vector3 currentRecoilOffset;
  int firePoolindex = 0;

  // [SECTION] Operations
  void ReloadWeapon();
  void CancelReload();  // stops a running reload; the magazine stays as it was
  // The launcher between its carrying placement (false) and its firing placement (true).
  void ChangeWeaponPlacement(bool isFiring);
  void ActivateLeftHandMag();
  // Moves the soldier's left-hand IK target and hint onto this gun's grips.
  void ChangeLeftHandPositions();
  void ApplyRecoil();
  void ApplyAirStrikeRecoil();
  void ApplyGrenadeShake();
  void DoDamageNow();  // the end of the bullet camera: the held-back shot lands
  // A thrown-away copy of the launcher where it is now, from RPGToDrop; null without a template.
  GameObject* DropLauncher() const;

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update() override;

 private:
  void CastAimRay();
  void FireBullet();
  void SpendRound();
  static BulletCamManager* BulletCam();
  // The rocket camera and the final kill's action camera play unless the player turned them off.
  static bool SlowMotionCamerasOn();
  void GiveHell();
  void HitEnemy(GameObject* struck);
  bool StartsActionCam(ShotTarget* zone) const;
  void FireRPGBulletOnce();
  void PlayFireSound();
  void Kick(const RecoilSettings& kick);
  void RecoverRecoil();
  void WriteAmmo() const;
  void ShowImpact(const std::string& effectName, const Vector3& point, const Vector3& normal) const;
  void PlaceBullet(GameObject* shot) const;
  Routine Reload();
  Routine ReloadAfterRocket();

  RoutineId reloadRoutine_;
};

}  // namespace gv
