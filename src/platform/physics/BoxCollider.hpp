#pragma once

#include "platform/physics/Collider.hpp"

namespace gv {

// A box of `size` metres (full edge lengths) about `center`.
class BoxCollider : public Collider {
 public:
  Vector3 size = Vector3::one;

 protected:
  ShapeParams shapeParams() const override { return {size.x, size.y, size.z, 0}; }
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  Vector3 ClosestPointLocal(const Vector3& local, const Vector3& scale) const override;
};

}  // namespace gv
