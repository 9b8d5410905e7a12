#pragma once

#include <vector>

#include "platform/math/Vector3.hpp"

namespace gv {

// content/player/grenade.json: the soldier's grenade thrower and the grenade it throws. What
// SoldierBuilder hands to MobileGrenadeThrower.
struct GrenadeDef {
  // The grenade's body. The arc is aimed for a body without drag; drag makes it fall short.
  struct Body {
    float radius = 0.07f;      // metres, the sphere collider
    float mass = 0.4f;         // kilograms
    float drag = 0;            // per second
    float angularDrag = 0.05f;  // per second
  };

  float gravity = -9.81f;      // metres per second squared, the vertical acceleration the arc assumes
  float maxLifetime = 5;       // seconds of game time before an unexploded grenade is removed
  float explosionRadius = 5;   // metres
  float explosionForce = 10;   // handed to the grenade; the blast pushes nothing with it
  Vector3 leftHandThrowPoint{-0.35f, 1.75f, 0.3f};   // metres, soldier frame: release of the left hand
  Vector3 rightHandThrowPoint{0.35f, 1.75f, 0.3f};   // metres, soldier frame: release of the right hand
  Body grenade;
  std::vector<int> DamageLayers{0, 10};  // physics layers whose touch sets a grenade off
};

}  // namespace gv
