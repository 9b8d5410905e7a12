#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/ForceMode.hpp"

class btRigidBody;

namespace gv {

class Collider;

// Makes the collider of its object a simulated body. After each physics step the body places
// its object's Transform; a kinematic body follows the Transform instead. A body whose Transform
// the game sets between steps is moved there.
class Rigidbody : public Behaviour {
 public:
  float mass = 1.0f;          // kilograms
  float drag = 0.0f;          // per second: the share of linear speed lost, roughly
  float angularDrag = 0.05f;  // per second, for spin
  bool useGravity = true;
  bool isKinematic = false;
  // A body slower than both for two seconds sleeps, with the bodies it is joined to or rests on,
  // until something pushes it or touches it. Sleeping bodies cost the simulation nothing.
  float sleepLinearSpeed = 0.8f;   // metres per second
  float sleepAngularSpeed = 1.0f;  // radians per second

  Vector3 velocity() const;  // metres per second
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second about each axis
  void SetAngularVelocity(const Vector3& w);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position` (world metres) with `explosionForce` that falls off
  // linearly to zero at `explosionRadius` (0: full force at any distance). The push comes from
  // `upwardsModifier` metres below the explosion, which lifts the body.
  void AddExplosionForce(float explosionForce, const Vector3& position, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  // [SECTION] Internal: the physics module
  btRigidBody* body() const;
  bool attached() const { return attached_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Collider* ownCollider() const;
  // The body, awake and with the current mass, or null when it takes no forces.
  btRigidBody* ReadyBody();
  void RebuildColliders();
  // Force and impulse for `mode`, as Bullet takes them.
  Vector3 ToImpulse(const Vector3& v, ForceMode mode, bool& instant) const;

  bool attached_ = false;
  Vector3 velocity_ = Vector3::zero;  // kept while there is no body
  Vector3 angularVelocity_ = Vector3::zero;
};

}  // namespace gv
