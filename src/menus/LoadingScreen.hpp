#pragma once

#include <string>

#include "platform/core/Behaviour.hpp"

namespace gv {

// The loading screen as the level play controller sees it: activating its object loads the scene
// named in `sceneToLoad`. The loading itself belongs to the start-up and scene loading code.
class LoadingScreen : public Behaviour {
 public:
  std::string sceneToLoad;
};

}  // namespace gv
