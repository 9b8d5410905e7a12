#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/nav/NavBox.hpp"

namespace gv {

class GameObject;
class NavMesh;

// A second cut of the loaded environment's navigation mesh, in use while its object is active. The
// freight yard's levels (indices 21 to 30) fight among the cargo their level objects put on the
// yard's tracks, right where the enemies run to cover; the standard mesh knows only the
// environment's own boxes, so its paths would lead through that cargo. The variant is cut from the
// environment's boxes and the shown level's cover walls and crates; the standard mesh comes back
// when the object is deactivated.
class NavMeshVariant : public Behaviour {
 public:
  // The boxes of a level object's own geometry, where they stand now.
  static std::vector<NavBox> LevelBoxes(const GameObject& level);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<NavMesh> standard_;  // the mesh it replaced
  std::vector<NavBox> standardSource_;
  bool installed_ = false;
};

}  // namespace gv
