/*
 * Supplies the box shape and its nearest-point query, both from the same scaled half extents so
 * that they agree.
 */
#include "platform/physics/BoxCollider.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "platform/physics/BulletMath.hpp"

namespace gv {

namespace {
// The absolute values matter for a negative size or scale: std::clamp needs its lower bound not
// above its upper one.
Vector3 HalfExtents(const Vector3& size, const Vector3& scale) {
  Vector3 s = Vector3::Scale(size, scale) * 0.5f;
  return {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
}
}  // namespace

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
  return std::make_unique<btBoxShape>(ToBt(HalfExtents(size, scale)));
}

Vector3 BoxCollider::ClosestPointLocal(const Vector3& local, const Vector3& scale) const {
  Vector3 h = HalfExtents(size, scale);
  return {std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y), std::clamp(local.z, -h.z, h.z)};
}

}  // namespace gv
