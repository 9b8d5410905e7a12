/*
 * Flies a plane in a straight line to its exit and starts a timed drop on the way. Initialize has
 * to supply the points and the speed first; it stores them without moving the plane. Update then
 * moves and turns the plane, tests its distance to the target until the drop has begun, and
 * destroys the object near the exit, while the DropMissiles coroutine spawns missiles through
 * DropOne.
 */
#include "level/PlaneController.hpp"

#include "level/GameplayHandler.hpp"
#include "level/Missile.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

void PlaneController::Initialize(Vector3 start, Vector3 target, Vector3 exit, float moveSpeed, Transform* enemy,
                                 GameplayHandler* _gameplayHandler) {
  startPosition = start;
  targetPosition = target;
  exitPosition = exit;
  speed = moveSpeed;
  _Enemy = enemy;
  gameplayHandler = _gameplayHandler;
}

void PlaneController::Update() {
  Transform* t = transform();
  const Vector3 position = Vector3::MoveTowards(t->position(), exitPosition, speed * Time::deltaTime());
  t->SetPosition(position);
  const Vector3 ahead = exitPosition - position;
  if (ahead.sqrMagnitude() > 1e-6f) t->SetRotation(Quaternion::LookRotation(ahead));
  if (!hasFired && Vector3::Distance(position, targetPosition) < startDroppingDistance) {
    // Set before the coroutine starts, so that later frames within range do not start a second
    // one.
    hasFired = true;
    StartCoroutine(DropMissiles());
  }
  if (Vector3::Distance(position, exitPosition) < kExitReachedDistance) GameObject::Destroy(gameObject());
}

Routine PlaneController::DropMissiles() {
  droppingmissiles = true;
  const float startedAt = Time::time();
  // The time is tested before each drop: with 2 s and an interval of 0.8 s, missiles fall at about
  // 0, 0.8 and 1.6 s, and the test at 2.4 s ends the loop after three.
  while (Time::time() - startedAt < forHowLongDropmissile) {
    DropOne();
    co_await wait(_missileDropInterval);
  }
  droppingmissiles = false;
}

void PlaneController::DropOne() {
  if (!missileTemplate) {
    Log::Once("PlaneController.missileTemplate", "PlaneController: no missile template is set; nothing is dropped");
    return;
  }
  Missile* missile = missileTemplate();
  if (!missile) return;
  const Transform* spawn = _missileSpawnPosition ? _missileSpawnPosition.get() : transform();
  missile->transform()->SetPositionAndRotation(spawn->position(), Quaternion::identity);
  // Without a marker the fixed target position serves instead.
  missile->SetTargetPosition(_Enemy ? _Enemy->position() : targetPosition, gameplayHandler);
  ++missilesDropped_;
}

}  // namespace gv
