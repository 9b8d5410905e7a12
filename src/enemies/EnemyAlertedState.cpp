#include "enemies/EnemyAlertedState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

EnemyAlertedState::EnemyAlertedState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyAlertedState::Enter() {}
void EnemyAlertedState::Execute() {}
void EnemyAlertedState::Exit() {}

}  // namespace gv
