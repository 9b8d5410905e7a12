#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class FloatingText;
class GameplayHandler;
class Transform;

// Pops the floating hit texts over struck enemies (and tutorial targets): the first three hits of a
// burst, then none until 0.7 s after the third. One per gameplay scene.
class Spawner : public Behaviour {
 public:
  std::function<FloatingText*()> TextFloat;  // makes one inactive floating text; none: no texts
  Handle<GameplayHandler> gameplayHandler;
  int hitCount = 0;
  bool isCooldown = false;
  float cooldownDuration = 0.7f;  // seconds

  void SpawnText(Transform* enemyHead);
};

}  // namespace gv
