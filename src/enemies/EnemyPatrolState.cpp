#include "enemies/EnemyPatrolState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

EnemyPatrolState::EnemyPatrolState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyPatrolState::Enter() {}
void EnemyPatrolState::Execute() {}
void EnemyPatrolState::Exit() {}

}  // namespace gv
