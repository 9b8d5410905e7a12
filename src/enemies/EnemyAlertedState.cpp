/*
 * Brings an enemy to a cover and hands it to the combat state, in phases told apart by hasRotated
 * and reachedCover. Entry picks the cover; Execute then turns and runs, confirms the arrival and
 * turns to the soldier, one step a frame. The controller's temporaryCombatCover decides which way
 * in is taken, so both ways into combat clear it first; left set, it would make the next entry a
 * switch to the old marker.
 */
#include "enemies/EnemyAlertedState.hpp"
#include "enemies/EnemyLevel.hpp"

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAI.hpp"
#include "enemies/EnemySounds.hpp"
#include "platform/core/Transform.hpp"
#include "platform/nav/NavMeshAgent.hpp"
#include "player/CharacterActions.hpp"

namespace gv {

EnemyAlertedState::EnemyAlertedState(EnemyAI& owner) : enemyAI(owner) {}

void EnemyAlertedState::Enter() {
  if (enemyAI.temporaryCombatCover)
    EnterCoverSwitch();
  else
    EnterFirstAlert();
}

void EnemyAlertedState::EnterFirstAlert() {
  // Comes before the cover search, so an enemy that finds no cover still raises the music.
  StartSecondMusic();
  NavMeshAgent* agent = enemyAI.navMeshAgent.get();
  if (agent) {
    agent->speed = enemyAI.runSpeed;
    // TurnAndRun rotates the body itself; the agent gets rotation back through ResumeMovement once
    // the body is aligned.
    agent->updateRotation = false;
  }
  // A cover switch that found no other marker comes back this way: it is a first alert again.
  isCoverSwitchFromCombat = false;
  coverPoint = enemyAI.FindClosestCover(nullptr);
  if (!coverPoint) return;  // no cover: stays here, neither moving nor shooting
  reachedCover = hasRotated = false;
  enemyAI.facingPlayer = false;
  enemyAI.PlayAnimation(enemyAI.allAnimationStrings.AlertStateString);
  if (agent) agent->isStopped = true;
}

void EnemyAlertedState::EnterCoverSwitch() {
  // CheckArrival set this pose at the previous cover, and it must not last through the run.
  enemyAI.StopAnimation(enemyAI.allAnimationStrings.AimIdleStateString);
  isCoverSwitchFromCombat = true;
  reachedCover = hasRotated = false;
  enemyAI.facingPlayer = false;
  coverPoint = enemyAI.temporaryCombatCover;
  enemyAI.PlayAnimation(enemyAI.allAnimationStrings.AlertStateString);
  if (enemyAI.navMeshAgent) enemyAI.navMeshAgent->SetDestination(coverPoint->position());
  if (enemyAI.enemySounds) enemyAI.enemySounds->PlayVoiceLine(EnemySounds::VoiceType::Alert);
}

void EnemyAlertedState::StartSecondMusic() {
  AlertManager* hub = enemyAI.alertManager.get();
  EnemyLevel* handler = hub ? hub->gameplayHandler.get() : nullptr;
  if (!handler) return;
  const CharacterActions* soldier = handler->Soldier();
  const bool fighting =
      soldier && soldier->isAlive && !soldier->lastPlayerEliminated && handler->RevivesUsed() == 0;
  if (!fighting) return;
  handler->OnFightAlert();
}

void EnemyAlertedState::Execute() {
  NavMeshAgent* agent = enemyAI.navMeshAgent.get();
  // A path still being computed has no usable remaining distance, so arrival is not judged until
  // it is ready.
  if (isCoverSwitchFromCombat && agent && !agent->pathPending() &&
      agent->remainingDistance() <= agent->stoppingDistance) {
    enemyAI.SetTemporaryCombatCover(nullptr);
    enemyAI.ChangeState(enemyAI.combatState.get());
    // This state has already been exited, so the phases below must not run on it.
    return;
  }
  if (!coverPoint) return;
  if (hasRotated && reachedCover)
    TurnToSoldierAtCover();
  else if (hasRotated)
    CheckArrival();
  else
    TurnAndRun();
}

void EnemyAlertedState::TurnToSoldierAtCover() {
  if (enemyAI.facingPlayer) return;
  if (!enemyAI.TurnTowardsPlayer(rotationSpeed, EnemyAI::kFacingAngle)) return;
  // A switch usually ends here (stopped within reach, the agent's own arrival never comes): the
  // switch is over, so its cover is forgotten as on the agent's arrival.
  enemyAI.SetTemporaryCombatCover(nullptr);
  enemyAI.facingPlayer = true;
  enemyAI.ChangeState(enemyAI.combatState.get());
  // Locks after the change of state, so the lock is applied on top of whatever Exit and the combat
  // state's Enter did to the agent.
  enemyAI.LockInPlace();
}

bool EnemyAlertedState::Within(float distanceToCover) const {
  return distanceToCover <= reachThreshold;
}

// Either distance is enough here, while TurnAndRun asks for both: at 0.4 m straight and 0.7 m
// along the path the run goes on, but an arrival already under way is accepted.
void EnemyAlertedState::CheckArrival() {
  NavMeshAgent* agent = enemyAI.navMeshAgent.get();
  const float straight = Vector3::Distance(enemyAI.transform()->position(), coverPoint->position());
  const float remaining = agent ? agent->remainingDistance() : straight;
  if (!Within(straight) && !Within(remaining)) return;
  reachedCover = true;
  if (agent) agent->isStopped = true;
  enemyAI.PlayAnimation(enemyAI.allAnimationStrings.AimIdleStateString);
}

// At 720 degrees per second and 60 frames per second a frame turns at most 12 degrees, so an
// about-turn takes about 15 frames. The destination is set again on each aligned frame.
void EnemyAlertedState::TurnAndRun() {
  NavMeshAgent* agent = enemyAI.navMeshAgent.get();
  Vector3 heading = agent ? agent->desiredVelocity() : Vector3::zero;
  heading.y = 0;
  if (heading.sqrMagnitude() < 1e-8f) heading = Vector3::forward;
  if (enemyAI.TurnTowards(heading, rotationSpeed, EnemyAI::kHeadingAngle) && agent) {
    agent->isStopped = false;
    enemyAI.ResumeMovement();
    agent->SetDestination(coverPoint->position());
  }
  const float straight = Vector3::Distance(enemyAI.transform()->position(), coverPoint->position());
  const float remaining = agent ? agent->remainingDistance() : straight;
  if (Within(straight) && Within(remaining)) hasRotated = true;
}

void EnemyAlertedState::Exit() {
  if (enemyAI.navMeshAgent) enemyAI.navMeshAgent->isStopped = true;
}

}  // namespace gv
