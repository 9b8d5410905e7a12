#include "enemies/EnemyIdleState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

EnemyIdleState::EnemyIdleState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyIdleState::Enter() {}
void EnemyIdleState::Execute() {}
void EnemyIdleState::Exit() {}

}  // namespace gv
