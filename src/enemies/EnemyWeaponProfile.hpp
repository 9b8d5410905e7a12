#pragma once

namespace gv {

// What an enemy weapon is built from: its profile as the enemy content gives it. EnemyWeaponBase
// holds these fields, and the content's weapon record extends them with where the weapon sits and
// which clips it plays.
struct EnemyWeaponProfile {
  float fireRate = 1;            // shots per second; content refuses 0
  int maxAmmo = 1;               // magazine size
  float reloadTime = 1;          // seconds
  int damage = 0;                // carried by each bullet; the soldier decides what a hit costs
  float bulletSpread = 0;        // degrees, most a shot strays per axis
  float shootStartDelay = 0.5f;  // seconds before a magazine's first shot
  int shootPoolSize = 3;         // fire-sound voices the builder makes, played in turn
};

// The shotgun's own part of the profile.
struct EnemyShotgunProfile {
  int pellets = 6;  // bullets a shot
};

}  // namespace gv
