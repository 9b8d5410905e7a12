#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "level/content/AirstrikeDef.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class GameplayHandler;
class Missile;
class Transform;

// Makes one missile, a scene root, ready to be placed.
using MissileTemplate = std::function<Missile*()>;

// One plane of an airstrike: flies straight from where it was made to its exit point, turned
// along its way, and while it is within startDroppingDistance of the target (checked once, the
// first time it comes that close) drops a missile every _missileDropInterval for
// forHowLongDropmissile. It removes itself 5 m before the exit.
class PlaneController : public Behaviour, public PlaneDropDef {
 public:
  static constexpr float kExitReachedDistance = 5;  // metres

  MissileTemplate missileTemplate;
  Handle<Transform> _missileSpawnPosition;  // under the plane
  Handle<GameplayHandler> gameplayHandler;
  Vector3 startPosition, targetPosition, exitPosition;
  float speed = 0;  // metres per second
  bool droppingmissiles = false;
  bool hasFired = false;
  Handle<Transform> _Enemy;  // the target marker: the missiles aim at where it is at each drop
  int missilesDropped() const { return missilesDropped_; }

  void Initialize(Vector3 start, Vector3 target, Vector3 exit, float moveSpeed, Transform* enemy,
                  GameplayHandler* _gameplayHandler);

 protected:
  void Update() override;

 private:
  Routine DropMissiles();
  void DropOne();

  int missilesDropped_ = 0;
};

}  // namespace gv
