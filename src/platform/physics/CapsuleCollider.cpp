/*
 * Supplies the capsule shape and its nearest-point query, treating a capsule as a segment with a
 * radius around it. Both take their sizes from ScaledSizes and clamp `direction` alike, so they
 * describe the same solid.
 */
#include "platform/physics/CapsuleCollider.hpp"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

namespace gv {

namespace {
float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
Vector3 AlongAxis(float length, int axis) {
  return {axis == 0 ? length : 0.0f, axis == 1 ? length : 0.0f, axis == 2 ? length : 0.0f};
}
}  // namespace

// With radius 0.5, height 2, direction 1 and scale (1, 2, 3), the larger cross scale 3 gives
// radius 1.5, and the half segment is 2 * 2 * 0.5 - 1.5 = 0.5.
void CapsuleCollider::ScaledSizes(const Vector3& scale, float& scaledRadius, float& halfSegment) const {
  int axis = std::clamp(direction, 0, 2);
  float across = std::max(Axis(scale, (axis + 1) % 3), Axis(scale, (axis + 2) % 3));
  scaledRadius = std::abs(radius) * across;
  // The height counts the caps; a capsule shorter than its width is a sphere.
  halfSegment = std::max(0.0f, std::abs(height) * Axis(scale, axis) * 0.5f - scaledRadius);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
  float r = 0, half = 0;
  ScaledSizes(scale, r, half);
  // Bullet's capsule height leaves out the caps, hence twice the half segment.
  switch (std::clamp(direction, 0, 2)) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, 2 * half);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, 2 * half);
    default:
      return std::make_unique<btCapsuleShape>(r, 2 * half);
  }
}

Vector3 CapsuleCollider::ClosestPointLocal(const Vector3& local, const Vector3& scale) const {
  float r = 0, half = 0;
  ScaledSizes(scale, r, half);
  int axis = std::clamp(direction, 0, 2);
  Vector3 onSegment = AlongAxis(std::clamp(Axis(local, axis), -half, half), axis);
  Vector3 out = local - onSegment;
  float d = out.magnitude();
  // A point on the segment itself has d = 0 and returns here, before the division.
  return d <= r ? local : onSegment + out * (r / d);
}

}  // namespace gv
