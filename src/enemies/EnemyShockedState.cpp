/*
 * Holds an enemy in place while its shocked animation plays, then hands over to the alerted state.
 * Enter stops the agent, Execute polls for the animation's end, and Exit releases the agent.
 */
#include "enemies/EnemyShockedState.hpp"

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemySounds.hpp"
#include "platform/core/Transform.hpp"
#include "platform/nav/NavMeshAgent.hpp"

namespace gv {

EnemyShockedState::EnemyShockedState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyShockedState::Enter() {
  if (NavMeshAgent* agent = enemyAI.navMeshAgent.get()) {
    agent->isStopped = true;
    agent->SetVelocity(Vector3::zero);
  }
  enemyAI.PlayAnimation(enemyAI.allAnimationStrings.ShockedStateString);
  // Only the level's first shocked enemy shouts.
  AlertManager* hub = enemyAI.alertManager.get();
  if (hub && !hub->onceEnemiesShocked) {
    // Raised before the sounds are checked, so an enemy without a voice still uses up the one
    // shout.
    hub->onceEnemiesShocked = true;
    if (enemyAI.enemySounds) enemyAI.enemySounds->PlayVoiceLine(EnemySounds::VoiceType::Shocked);
  }
}

void EnemyShockedState::Execute() {
  if (enemyAI.HasFinishedShockedAnimation()) enemyAI.ChangeState(enemyAI.alertedState.get());
}

void EnemyShockedState::Exit() {
  if (NavMeshAgent* agent = enemyAI.navMeshAgent.get()) {
    // Undoes the stop made in Enter; otherwise the next state would inherit an agent that cannot
    // move.
    agent->isStopped = false;
    agent->SetVelocity(Vector3::zero);
  }
}

}  // namespace gv
