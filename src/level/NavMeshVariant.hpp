#pragma once

#include <memory>

#include "platform/core/Behaviour.hpp"
#include "platform/nav/NavBox.hpp"

namespace gv {

class NavMesh;

// A second cut of the loaded environment's navigation mesh, in use while its object is active. The
// freight yard's levels (indices 21 to 30) need it: the gaps between its wagons and container
// stacks are narrower than the 1 m the standard 0.5 m agent radius leaves walkable, so their cover
// markers would sit off the mesh. The variant is cut from the same boxes for a 0.3 m radius; the
// standard mesh comes back when the object is deactivated.
class NavMeshVariant : public Behaviour {
 public:
  NavBuildSettings settings = FreightYardSettings();

  static NavBuildSettings FreightYardSettings();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<NavMesh> standard_;  // the mesh it replaced
  bool installed_ = false;
};

}  // namespace gv
