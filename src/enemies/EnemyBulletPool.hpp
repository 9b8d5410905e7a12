#pragma once

#include <deque>
#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyBullet;
class Transform;

// The enemy bullets of the gameplay scene: made up front as inactive children, handed out first
// in first out, grown by one when empty, never destroyed.
class EnemyBulletPool : public Behaviour {
 public:
  static inline Handle<EnemyBulletPool> Instance;
  // Makes one inactive bullet under `parent`.
  std::function<EnemyBullet*(Transform* parent)> bulletPrefab;
  int poolSize = 20;
  std::deque<Handle<EnemyBullet>> bulletPool;

  EnemyBullet* GetBullet();
  void ReturnBullet(EnemyBullet* bullet);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  EnemyBullet* Make();
};

}  // namespace gv
