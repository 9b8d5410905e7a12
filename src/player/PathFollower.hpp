#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "player/PathCreator.hpp"

namespace gv {

// Stand-in for the route follower: it receives the level's route when the level object wakes.
// Running along it comes with the route follower itself.
class PathFollower : public Behaviour {
 public:
  Handle<PathCreator> pathCreator;
};

}  // namespace gv
