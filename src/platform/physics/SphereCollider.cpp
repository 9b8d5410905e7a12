/*
 * Builds the Bullet sphere and answers closest-point queries from one scaled radius, so both agree
 * under uneven or negative scale.
 */
#include "platform/physics/SphereCollider.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace gv {

namespace {
float ScaledRadius(float radius, const Vector3& scale) {
  return std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(radius, scale));
}

Vector3 SphereCollider::ClosestPointLocal(const Vector3& local, const Vector3& scale) const {
  float r = ScaledRadius(radius, scale);
  float d = local.magnitude();
  // The division runs only when d > r >= 0, so a point at the centre never divides by zero.
  return d <= r ? local : local * (r / d);
}

}  // namespace gv
