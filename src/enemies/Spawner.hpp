#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class EnemyLevel;
class FloatingText;
class Transform;

// Pops the floating hit texts over struck enemies (and tutorial targets): the first three hits of a
// burst, then none until 0.7 s after the third. One per gameplay scene.
class Spawner : public Behaviour {
 public:
  std::function<FloatingText*()> TextFloat;  // makes one inactive floating text; none: no texts
  InterfaceHandle<EnemyLevel> gameplayHandler;  // handed to each text: it faces the soldier
  int hitCount = 0;
  bool isCooldown = false;
  float cooldownDuration = 0.7f;  // seconds

  static constexpr int kBurst = 3;           // texts before the cool-down
  static constexpr float kRise = 0.2f;       // metres above the head a text starts
  static constexpr float kSpread = 2;        // metres either way of the drift's sideways pick
  static constexpr float kTravel = 2;        // metres a text drifts
  static constexpr float kTravelSeconds = 1;

  void SpawnText(Transform* enemyHead);

 private:
  void Spawn(Transform* enemyHead);
  Routine Cooldown();
};

}  // namespace gv
