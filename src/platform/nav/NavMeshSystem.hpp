#pragma once

#include <memory>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/nav/NavMesh.hpp"

namespace gv {

// The navigation mesh of the loaded environment, shared by every agent of the world, and the static
// boxes it was built from (so that a variant can be cut from the same geometry). Loading an
// environment sets both; agents without a mesh stand still.
class NavMeshSystem : public WorldModule {
 public:
  void SetNavMesh(std::shared_ptr<NavMesh> mesh) { mesh_ = std::move(mesh); }
  NavMesh* navMesh() const { return mesh_.get(); }
  const std::shared_ptr<NavMesh>& sharedNavMesh() const { return mesh_; }

  void SetSource(std::vector<NavBox> boxes) { source_ = std::move(boxes); }
  const std::vector<NavBox>& source() const { return source_; }

 private:
  std::shared_ptr<NavMesh> mesh_;
  std::vector<NavBox> source_;
};

}  // namespace gv
