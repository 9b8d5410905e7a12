#pragma once

#include <cstdint>
#include <vector>

#include "enemies/EnemyWeaponProfile.hpp"
#include "enemies/EnemyWeaponType.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class Animator;
class AudioSource;
class EnemyAI;
class ParticleSystem;
class Rigidbody;
class Transform;

// An enemy's weapon: paces its shots, delays the first shot of every magazine, reloads (after a
// taunt when one starts) and fires pooled bullets. The kinds differ only in what one shot fires.
// Its profile (fire rate, magazine, reload, damage, spread, first-shot delay) is EnemyWeaponProfile.
class EnemyWeaponBase : public Behaviour, public EnemyWeaponProfile {
 public:
  EnemyWeaponType enemyweaponType = EnemyWeaponType::EnemyAssaultRifle;
  Handle<Transform> firePoint;
  Handle<ParticleSystem> muzzleFlash;
  Handle<EnemyAI> enemyAI;
  int currentAmmo = 0;
  bool isReloading = false;
  float nextTimeToFire = 0;  // game time of the next allowed shot
  Handle<Rigidbody> weaponRigidbody;  // drops at death
  std::vector<Handle<AudioSource>> shootPool;  // used in turn for the fire sound
  AudioClipRef fireSound;
  AudioClipRef reloadSound;
  AudioClipRef emptyClickSound;  // declared, not played
  Handle<AudioSource> audioSource;  // plays the reload sound
  int clipsFired = 0;  // reloads completed since the combat state last reset it
  bool hasDelayedFirstShot = false;
  RoutineId delayRoutine;
  bool delayOver = false;
  int shootpoolindex = 0;

  static constexpr float kMinSoundVolume = 0.05f;  // the stored Sounds volume below which it is silent

  bool IsReloading() const { return isReloading; }
  void TryShoot();  // once per frame while the combat state fires
  void TriggerReloadFromHealth();  // three hits in a row
  virtual void Reload();
  virtual void FinishReload();

 protected:
  void Awake() override;   // currentAmmo = maxAmmo
  virtual void Shoot() = 0;  // what one shot fires
  void FireOneBullet();      // one bullet toward the soldier's aim reference, with spread

 private:
  void ShootNow();
  void PlayFireSound();
  void ReloadProper();
  void StartFirstShotDelay(float now);
  bool FireRateValid() const;
  Animator* OwnAnimator() const;

  float delayEndsAt_ = 0;       // game time at which the first-shot delay is over
  int64_t lastShotFrame_ = -1;  // the frame of the last shot: never two in one frame
};

}  // namespace gv
