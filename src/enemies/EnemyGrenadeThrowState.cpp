#include "enemies/EnemyGrenadeThrowState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

EnemyGrenadeThrowState::EnemyGrenadeThrowState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyGrenadeThrowState::Enter() {}
void EnemyGrenadeThrowState::Execute() {}
void EnemyGrenadeThrowState::Exit() {}

}  // namespace gv
