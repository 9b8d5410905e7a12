#pragma once

#include <memory>

#include "platform/core/World.hpp"
#include "platform/nav/NavMesh.hpp"

namespace gv {

// The navigation mesh of the loaded environment, shared by every agent of the world. Loading an
// environment sets it; agents without a mesh stand still.
class NavMeshSystem : public WorldModule {
 public:
  void SetNavMesh(std::shared_ptr<NavMesh> mesh) { mesh_ = std::move(mesh); }
  NavMesh* navMesh() const { return mesh_.get(); }

 private:
  std::shared_ptr<NavMesh> mesh_;
};

}  // namespace gv
