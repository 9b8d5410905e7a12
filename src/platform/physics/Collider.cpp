/*
 * Ties a collider's lifetime to the physics world and answers nearest-point queries in world
 * space. Registration follows enabling and disabling, with the destructor as a last resort, and
 * the shape-specific work is left to the subclass.
 */
#include "platform/physics/Collider.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/World.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace gv {

namespace {
// Creation order of colliders: the order of overlap results and of contact delivery.
uint64_t g_nextSerial = 1;
}  // namespace

Collider::Collider() : serial_(g_nextSerial++) {}

Collider::~Collider() {
  if (physics_) physics_->Remove(this);
}

// The lookup is repeated only when the components version changes, but attached() is asked on each
// call because it is not part of what the version check covers.
Rigidbody* Collider::attachedRigidbody() const {
  const uint64_t version = gameObject()->componentsVersion();
  if (cachedRigidbodyVersion_ != version) {
    cachedRigidbody_ = GetComponent<Rigidbody>();
    cachedRigidbodyVersion_ = version;
  }
  Rigidbody* rb = cachedRigidbody_;
  return rb && rb->attached() ? rb : nullptr;
}

void Collider::OnEnable() { World::current().module<PhysicsWorld>().Add(this); }

void Collider::OnDisable() {
  if (physics_) physics_->Remove(this);
}

void Collider::Rebuild() {
  if (physics_) physics_->Rebuild(this);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  const Transform* t = transform();
  Vector3 scale = t->lossyScale();
  Quaternion rotation = t->rotation();
  // The centre uses the signed scale, so a mirrored object moves it to the other side, while the
  // sizes below take absolute values.
  Vector3 shapeCentre = t->position() + rotation * Vector3::Scale(center, scale);
  // Undoes the rotation about the shape's centre, so the subclass can work along the object's own
  // axes.
  Vector3 local = Quaternion::Inverse(rotation) * (position - shapeCentre);
  Vector3 absScale{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
  return shapeCentre + rotation * ClosestPointLocal(local, absScale);
}

}  // namespace gv
