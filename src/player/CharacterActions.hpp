#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"
#include "player/PathFollower.hpp"
#include "player/Weapon.hpp"

namespace gv {

class CoverPoint;

// Stand-in for the player's soldier: the members the level play controller, the level object and
// the cover points call or read. Every action is inert (logged once); the flags and references
// are plain fields the level flow writes. Cover taking, aiming, weapons, health and movement come
// with the soldier itself.
class CharacterActions : public Behaviour {
 public:
  // [SECTION] References
  Handle<PathFollower> pathFollower;
  std::vector<Handle<Weapon>> AllRifles;    // indexed like the arsenal's rifle catalogue
  std::vector<Handle<Weapon>> AllShotguns;  // indexed like the arsenal's shotgun catalogue
  Handle<Weapon> RPG;
  Handle<Weapon> currentWeapon;

  // [SECTION] State written by the level object
  Handle<CoverPoint> Coverpoint;                     // the stop the soldier is at or running to
  Handle<Transform> rotationTarget;                  // the current stop's transform
  bool lastPlayerAtAnyCoverPointEliminated = false;  // the current stop is won
  bool lastPlayerEliminated = false;                 // the route's last stop is won
  // False while the action camera holds the aim; the soldier's own default is true.
  bool canAimOut = true;

  // [SECTION] Damage limits per hit, halved on levels that ask for it
  float MaxDamageToGetWhenHealthFull = 7;
  float MaxDamageToGetWhenHealtLessThan40 = 2;

  // [SECTION] Actions (inert)
  void MoveToNextCover(CoverPoint* cp, float delay);  // delay in seconds of game time
  void AimIn();
  void AimOut();
  void SwitchWeapon(int index);
};

}  // namespace gv
