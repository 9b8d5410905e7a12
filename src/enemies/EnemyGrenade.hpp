#pragma once

#include <cstdint>

#include "enemies/EnemyGrenadeBlast.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/ICollisionListener.hpp"
#include "player/ObjectTemplate.hpp"

namespace gv {

class Transform;

// A grenade an enemy has lobbed at the soldier. Its first contact with a layer of
// `collisionMask` sets it off: the blast hurts the soldier wherever he stands, cover or not, and
// breaks the breakable props it reaches before him; it never hurts enemies. It explodes once,
// however many contacts arrive in the step of the first, and then goes.
class EnemyGrenade : public Behaviour, public ICollisionListener, public EnemyGrenadeBlast {
 public:
  Handle<Transform> cameraTransform;  // declared, not read
  bool isGrenadeShake = false;        // declared, not read
  ObjectTemplate explosionEffect;     // the blast's look; none: no look and no camera shake
  Vector3 closestPoint;               // of the collider being examined, world metres

  static constexpr float kBreakableDamage = 20;  // what the blast does to a breakable prop

  bool exploded() const { return exploded_; }

  void OnCollisionEnter(const Collision& collision) override;
  // The blast at the grenade's position; a second call does nothing.
  void Explode();

 private:
  void ShowBlast() const;
  // Examines the colliders in reach in the order the query gives them; answers how many it hurt
  // (the soldier, and the props examined before him).
  int DamageInRange();

  bool exploded_ = false;
};

}  // namespace gv
