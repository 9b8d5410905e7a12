#pragma once

#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/ICollisionListener.hpp"
#include "player/ObjectTemplate.hpp"

namespace gv {

class Object;
class Rigidbody;
class Weapon;

// On each grenade the soldier throws: the first contact with an object on one of DamageLayers
// sets it off, once. The blast shows the "Explosion" effect, kicks the camera through the weapon
// held at the throw, hurts every enemy hit zone (and tutorial target) within explosionRadius and
// slows the game to 0.3 for 1.5 real seconds, after which the grenade is removed.
class GrenadeCollisionHandler : public Behaviour, public ICollisionListener {
 public:
  static constexpr float kSlowMotionScale = 0.3f;
  static constexpr float kSlowMotionSeconds = 1.5f;  // real time, whatever the scale

  std::vector<int> DamageLayers;  // physics layer numbers
  Handle<Rigidbody> rb;
  Handle<GameObject> grenade;  // the grenade itself, set by the thrower
  float explosionRadius = 5;   // metres
  ObjectTemplate explosionEffect;  // handed over by the thrower; the blast shows the pool's effect
  float explosionForce = 10;       // handed over by the thrower; nothing is pushed with it
  Handle<Weapon> weapon;           // the soldier's weapon at the throw: its camera kick
  bool hasExploded = false;
  Vector3 closestPoint;  // the last point the blast computed
  // What the slow motion's restore lives on: an object that outlives the grenade (the thrower).
  // Its removal after maxLifetime, or its destruction, must not strand the game at 0.3. Unset:
  // the restore lives as long as the world.
  const Object* slowMotionOwner = nullptr;

  void Initialize(GameObject* grenadeObj, ObjectTemplate explosion, float radius, float force, Weapon* _weapon);
  void OnCollisionEnter(const Collision& collision) override;
  // The hit zones the last blast struck (each zone collider in range once).
  int lastHits() const { return lastHits_; }

 protected:
  void Awake() override;

 private:
  bool SetsOff(int layer) const;
  void Explode();
  int DamageInRadius(const Vector3& centre);
  void PlaySlowMotion();

  int lastHits_ = 0;
};

}  // namespace gv
