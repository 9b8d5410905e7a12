#pragma once

#include "platform/physics/Collider.hpp"

namespace gv {

// A capsule about `center`: `height` metres end to end (caps included) along the axis
// `direction` (0 = X, 1 = Y, 2 = Z), `radius` metres thick.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

 protected:
  ShapeParams shapeParams() const override { return {radius, height, static_cast<float>(direction), 0}; }
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  Vector3 ClosestPointLocal(const Vector3& local, const Vector3& scale) const override;

 private:
  // Radius and half length of the inner segment, in world metres.
  void ScaledSizes(const Vector3& scale, float& scaledRadius, float& halfSegment) const;
};

}  // namespace gv
