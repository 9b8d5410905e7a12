#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Math.hpp"
#include "player/ObjectTemplate.hpp"

namespace gv {

class CharacterActions;
class GrenadeCollisionHandler;

// On the soldier: makes a grenade at the throwing hand and sends it along the ballistic arc that
// reaches the target one second later, spins it, spends one stored grenade and removes the
// grenade after maxLifetime if it never went off. It also owns the slow motion of its grenades'
// blasts, since it outlives every one of them.
class MobileGrenadeThrower : public Behaviour {
 public:
  static constexpr float kFlightSeconds = 1;  // from the release to the target
  static constexpr float kSpinImpulse = 10;   // about the world's vertical axis

  // Makes one grenade (active, at the scene root) carrying a Rigidbody and a GrenadeCollisionHandler.
  std::function<GrenadeCollisionHandler*()> grenadeTemplate;
  Handle<Transform> leftHandThrowPoint, rightHandThrowPoint;
  float gravity = -9.81f;       // metres per second squared, assumed by the arc
  float maxLifetime = 5;        // seconds of game time
  float explosionRadius = 5;    // metres
  ObjectTemplate explosionEffect;
  float explosionForce = 10;
  Handle<CharacterActions> characterActions;

  // Releases a grenade towards `targetPosition` (world metres) from the left or the right hand.
  // Returns the grenade, or null when there is no template.
  GrenadeCollisionHandler* ThrowGrenade(Vector3 targetPosition, bool isLeftHanded);
  // The release velocity that brings a body from `origin` to `target` in `time` seconds under
  // `gravity` without drag.
  Vector3 CalculateVelocity(Vector3 target, Vector3 origin, float time) const;
};

}  // namespace gv
