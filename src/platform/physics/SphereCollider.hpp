#pragma once

#include "platform/physics/Collider.hpp"

namespace gv {

// A sphere of `radius` metres about `center`; scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

 protected:
  ShapeParams shapeParams() const override { return {radius, 0, 0, 0}; }
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  Vector3 ClosestPointLocal(const Vector3& local, const Vector3& scale) const override;
};

}  // namespace gv
