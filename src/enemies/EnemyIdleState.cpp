#include "enemies/EnemyIdleState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

EnemyIdleState::EnemyIdleState(EnemyAI& owner) : enemyAI(owner) {}

// Faces along the first cover marker's forward axis; an empty first entry (the cover search skips
// them too) or a vertical axis leaves the enemy as it stands.
void EnemyIdleState::Enter() {
  const Transform* first = enemyAI.coverPoints.empty() ? nullptr : enemyAI.coverPoints.front().get();
  if (first) {
    Vector3 facing = first->forward();
    facing.y = 0;
    if (facing.sqrMagnitude() > 1e-8f)
      enemyAI.transform()->SetRotation(Quaternion::LookRotation(facing.normalized()));
  }
  enemyAI.PlayAnimation(idleAnimation);
}

void EnemyIdleState::Execute() {}
void EnemyIdleState::Exit() {}

}  // namespace gv
