#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

// Stand-in for the airstrike manager: it remembers where the planes of the current stop come
// from. The planes, missiles and the target marker come with the airstrike itself.
class AirstrikeManager : public Behaviour {
 public:
  Handle<Transform> newSource;

  void UpdatePCSource(Transform* enemyTransform);
};

}  // namespace gv
