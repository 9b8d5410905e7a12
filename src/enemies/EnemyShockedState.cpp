#include "enemies/EnemyShockedState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

EnemyShockedState::EnemyShockedState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyShockedState::Enter() {}
void EnemyShockedState::Execute() {}
void EnemyShockedState::Exit() {}

}  // namespace gv
