#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "player/ExplosiveBarrel.hpp"

namespace gv {

class Collider;
class Rigidbody;

// The exploding oil barrel. The soldier's first bullet on it sets it burning where it struck;
// two real seconds later it explodes: its pieces fly, every enemy hit zone and tutorial target
// within explosionRadius is hurt as by a grenade (the soldier, guns and other props are not),
// the game runs at 0.3 for 1.5 real seconds, and the barrel is removed two seconds after that.
class DestroyableObject : public Behaviour, public ExplosiveBarrel {
 public:
  static constexpr float kSlowMotionScale = 0.3f;
  static constexpr float kSlowMotionSeconds = 1.5f;  // real time
  static constexpr float kFlameLift = 0.1f;          // metres off the struck surface

  float explosionDelay = 2;     // real seconds, used twice
  float explosionForce = 500;   // on the pieces
  float explosionRadius = 5;    // metres, for the pieces and the damage
  Handle<GameObject> explosionEffect;
  Handle<GameObject> FlamesEffect;
  std::vector<Handle<Rigidbody>> destroyedParts;
  Handle<GameObject> meshRenderer;  // the intact barrel's look, hidden when it bursts
  bool isHit = false;
  Vector3 closestPoint;

  void PlayBarrelDamage(const RaycastHit& point) override;
  // Enemy hit zones the blast struck (each zone collider in range once), for the trace and tests.
  int lastHits() const { return lastHits_; }

 private:
  Routine Sequence();
  void Explode();
  int DamageInRadius(const Vector3& centre);
  static void PlaySlowMotion();

  int lastHits_ = 0;
};

}  // namespace gv
