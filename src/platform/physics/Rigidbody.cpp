#include "platform/physics/Rigidbody.hpp"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/core/GameObject.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/Collider.hpp"

namespace gv {

Collider* Rigidbody::ownCollider() const { return GetComponent<Collider>(); }

btRigidBody* Rigidbody::body() const {
  Collider* c = ownCollider();
  // The collider may have left the world first (an object deactivated collider first).
  if (!c || !attached_ || c->bulletObject() == nullptr) return nullptr;
  return btRigidBody::upcast(c->bulletObject());
}

btRigidBody* Rigidbody::ReadyBody() {
  btRigidBody* b = body();
  if (!b || isKinematic) return nullptr;
  // Just made non-kinematic (a ragdoll let loose): the body is rebuilt at the next step, which would
  // drop a push given now, so it is rebuilt here and the push lands on the body that stays.
  if (b->isKinematicObject()) {
    RebuildColliders();
    b = body();
    if (!b) return nullptr;
  }
  // The mass may have changed since the last step: a push now must see the new one.
  if (mass > 0 && b->getInvMass() != 1.0f / mass) {
    btVector3 inertia(0, 0, 0);
    b->getCollisionShape()->calculateLocalInertia(mass, inertia);
    b->setMassProps(mass, inertia);
    b->updateInertiaTensor();
  }
  b->activate(true);
  return b;
}

void Rigidbody::RebuildColliders() {
  for (Collider* c : gameObject()->GetComponents<Collider>()) c->Rebuild();
}

void Rigidbody::OnEnable() {
  attached_ = true;
  RebuildColliders();
}

void Rigidbody::OnDisable() {
  // Keep the motion for a later enable, as the body is about to go.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  attached_ = false;
  RebuildColliders();
}

Vector3 Rigidbody::velocity() const {
  btRigidBody* b = body();
  return b ? FromBt(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  velocity_ = v;
  if (btRigidBody* b = body()) {
    b->setLinearVelocity(ToBt(v));
    b->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  btRigidBody* b = body();
  return b ? FromBt(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  angularVelocity_ = w;
  if (btRigidBody* b = body()) {
    b->setAngularVelocity(ToBt(w));
    b->activate(true);
  }
}

Vector3 Rigidbody::ToImpulse(const Vector3& v, ForceMode mode, bool& instant) const {
  instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  return massless ? v * mass : v;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* b = ReadyBody();
  if (!b) return;
  bool instant = false;
  btVector3 f = ToBt(ToImpulse(force, mode, instant));
  if (instant)
    b->applyCentralImpulse(f);
  else
    b->applyCentralForce(f);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  btRigidBody* b = ReadyBody();
  if (!b) return;
  bool instant = false;
  btVector3 f = ToBt(ToImpulse(force, mode, instant));
  btVector3 arm = ToBt(position) - b->getCenterOfMassPosition();
  if (instant)
    b->applyImpulse(f, arm);
  else
    b->applyForce(f, arm);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* b = ReadyBody();
  if (!b) return;
  bool instant = false;
  btVector3 t = ToBt(torque);
  bool massless = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
  instant = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
  // Massless modes mean an angular acceleration: scale by the inertia to get a torque.
  if (massless) t = b->getInvInertiaTensorWorld().inverse() * t;
  if (instant)
    b->applyTorqueImpulse(t);
  else
    b->applyTorque(t);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  btRigidBody* b = ReadyBody();
  if (!b) return;
  Vector3 centre = FromBt(b->getCenterOfMassPosition());
  float distance = Vector3::Distance(centre, position);
  if (explosionRadius > 0 && distance > explosionRadius) return;
  float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
  // Pushing from below the blast lifts what it throws.
  Vector3 from = position - Vector3::up * upwardsModifier;
  Vector3 away = centre - from;
  Vector3 direction = away.sqrMagnitude() > 0 ? away.normalized() : Vector3::up;
  AddForce(direction * (explosionForce * falloff), mode);
}

}  // namespace gv
