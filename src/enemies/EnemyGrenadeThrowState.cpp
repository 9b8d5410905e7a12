/*
 * Halts the agent and gives the throw layer full weight on entry, then lets the agent move again
 * on exit; Execute is empty because the throw is driven from outside this state.
 */
#include "enemies/EnemyGrenadeThrowState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/Transform.hpp"
#include "platform/nav/NavMeshAgent.hpp"

namespace gv {

EnemyGrenadeThrowState::EnemyGrenadeThrowState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyGrenadeThrowState::Enter() {
  if (enemyAI.navMeshAgent) enemyAI.navMeshAgent->isStopped = true;
  enemyAI.PlayAnimation("ThrowGrenade");
  if (enemyAI.animator) enemyAI.animator->SetLayerWeight(kThrowLayer, 1);
}

void EnemyGrenadeThrowState::Execute() {}

void EnemyGrenadeThrowState::Exit() {
  if (enemyAI.navMeshAgent) enemyAI.navMeshAgent->isStopped = false;
}

}  // namespace gv
