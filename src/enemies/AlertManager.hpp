#pragma once

#include "platform/core/Behaviour.hpp"
#include "enemies/EnemyLevel.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyBulletPool;

// The hub through which every enemy of the gameplay scene reaches the rest of the level.
class AlertManager : public Behaviour {
 public:
  static inline Handle<AlertManager> Instance;  // set when the object is created

  Handle<EnemyBulletPool> enemyBulletPool;
  InterfaceHandle<EnemyLevel> gameplayHandler;  // the level's controller
  bool onceEnemiesShocked = false;  // the first enemy shocked in this level has shouted

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace gv
