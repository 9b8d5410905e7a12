#pragma once

#include <vector>

#include "platform/physics/Collider.hpp"

class btTriangleMesh;

namespace gv {

// A static triangle mesh (level geometry): `vertices` in the object's local metres and
// `triangles` as three indices each. Never simulated as a moving body.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  ~MeshCollider() override;

  std::vector<Vector3> vertices;
  std::vector<int> triangles;

 protected:
  ShapeParams shapeParams() const override {
    return {static_cast<float>(vertices.size()), static_cast<float>(triangles.size()), 0, 0};
  }
  std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const override;
  Vector3 ClosestPointLocal(const Vector3& local, const Vector3& scale) const override;

 private:
  mutable std::unique_ptr<btTriangleMesh> mesh_;  // the shape refers to it
};

}  // namespace gv
