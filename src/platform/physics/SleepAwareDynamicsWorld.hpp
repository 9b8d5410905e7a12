#pragma once

#include <btBulletDynamicsCommon.h>

namespace gv {

// Bullet's dynamics world, less the one per-body cost of a step that sleeping bodies paid: Bullet
// damps and predicts the motion of every non-static body before the collision pass, asleep or
// not. A sleeping body has no velocity (Bullet zeroes it each step while it sleeps) and its
// prediction is read by nothing until it wakes, when the step that wakes it predicts it again, so
// skipping it changes no result. A settled corpse of eleven bodies then costs the world a flag test.
class SleepAwareDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace gv
