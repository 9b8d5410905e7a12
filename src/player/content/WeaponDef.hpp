#pragma once

#include <string>
#include <vector>

#include "platform/graphics/ModelPart.hpp"
#include "player/WeaponType.hpp"

namespace gv {

// One kind of camera kick: how far a shot, an airstrike impact or a nearby blast pushes the
// camera-side transform back, and how fast it gets there and returns.
struct RecoilSettings {
  float recoilAmount = 0.1f;    // metres pushed down and back per kick
  float recoilSpeed = 5;        // per second: share of the way toward the kicked position
  float recoilReturnSpeed = 3;  // per second: share of the kick that wears off
};

// The per-weapon values a `Weapon` component is built from: cadence, magazine, reload, start
// delay, recoil and sounds. Damage is not here: the struck hit zone decides it by weapon kind.
// The defaults are the ones a weapon has before any content sets it.
struct WeaponDef {
  std::string currentWeaponName;  // reported at the end of a level
  WeaponType currentWeaponType = WeaponType::Rifle;
  float fireRate = 0.5f;         // seconds of game time, least time between two shots
  float startDelay = 1;          // seconds of game time from a completed aim to the first shot
  int maxAmmo = 10;              // rounds in a magazine
  float reloadTime = 2;          // seconds of game time of the reload wait
  float beforReloadTime = 0.5f;  // seconds of game time before a shotgun's reload starts
  float AutoFireTime = 0.3f;     // seconds of game time before aiming resumes by itself
  int poolSize = 5;              // fire-sound voices, so that many shots can sound together
  RecoilSettings WeaponRecoil;
  RecoilSettings AirStrikeRecoil;
  RecoilSettings GrenadeShake;
  std::vector<std::string> FireSoundClip;  // clip names, one picked at random per shot
  std::string ReloadSoundClip;             // clip name; empty: a silent reload
  // What it looks like, in the gun's frame (see GunModel); empty: its family's plain shape.
  ModelParts shape;
};

}  // namespace gv
