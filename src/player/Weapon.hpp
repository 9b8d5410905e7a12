#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"
#include "platform/audio/AudioClip.hpp"
#include "player/WeaponType.hpp"
#include "player/content/WeaponDef.hpp"

namespace gv {

class CharacterActions;

// The soldier's gun, as far as aiming and running need it: its timings, its magazine and the flags
// the aim sets. Firing, recoil, reloading and the launcher's placements come with the weapons;
// until then those calls are inert (logged once).
class Weapon : public Behaviour {
 public:
  // [SECTION] Authored
  WeaponType currentWeaponType = WeaponType::Rifle;
  std::string currentWeaponName;
  float fireRate = 0.5f;      // seconds of game time, least time between two shots
  float startDelay = 1;       // seconds of game time from a completed aim to the first shot
  int maxAmmo = 10;           // rounds in a magazine
  float reloadTime = 2;       // seconds of game time
  float beforReloadTime = 0.5f;  // seconds of game time before a shotgun's reload
  float AutoFireTime = 0.3f;  // seconds of game time from a reload or a stop to aiming again by itself
  int poolSize = 5;           // fire-sound voices
  RecoilSettings WeaponRecoil, AirStrikeRecoil, GrenadeShake;
  std::vector<AudioClipRef> FireSoundClip;
  AudioClipRef ReloadSoundClip;
  Handle<Transform> LeftHandPos;  // the fore grip the soldier's left hand holds
  Handle<Transform> LeftHintPos;  // where his left elbow points
  Handle<CharacterActions> characterActions;
  // Launcher only: makes the empty launcher thrown away after its shot (unset: none is thrown).
  std::function<GameObject*()> RPGToDrop;

  // [SECTION] State
  int currentAmmo = 10;
  bool isReloading = false;
  bool hasStartedFiring = false;  // the aim is complete and the start delay has passed
  bool RPGCanFire = false;        // the launcher fires its rocket on its next frame
  // A reload or its half-second tail runs: weapon switches and the medkit are refused.
  bool AddDelayAfterReloadForChangingWeapon = false;

  // [SECTION] Operations
  void ReloadWeapon();  // inert
  // Stops a running reload; the magazine stays as it was.
  void CancelReload();
  // The launcher between its carrying placement (false) and its firing placement (true); inert.
  void ChangeWeaponPlacement(bool firing);
  void ActivateLeftHandMag();  // inert
  // Moves the soldier's left-hand IK target and hint onto this gun's grips.
  void ChangeLeftHandPositions();
  // A thrown-away copy of the launcher where it is now, from RPGToDrop; null without a template.
  GameObject* DropLauncher() const;
};

}  // namespace gv
