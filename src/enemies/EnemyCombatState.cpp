#include "enemies/EnemyCombatState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

EnemyCombatState::EnemyCombatState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyCombatState::Enter() {}
void EnemyCombatState::Execute() {}
void EnemyCombatState::Exit() {}

}  // namespace gv
