/*
 * Leads an enemy round its markers in an endless loop. Enter places it on the first marker,
 * Execute turns it along the agent's path, chooses the animation and detects arrival, and Pause
 * waits, advances the index, turns the body and sends the agent on. While isWaiting is set Execute
 * returns early, so the two do not both turn the body. Pause runs on the enemy rather than on this
 * state, which is why its id is kept.
 */
#include "enemies/EnemyPatrolState.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/nav/NavMeshAgent.hpp"

namespace gv {

// The marker list is copied here, so later changes to the owner's list do not reach this state.
EnemyPatrolState::EnemyPatrolState(EnemyAI& owner) : enemyAI(owner), patrolPoints(owner.patrolPoints) {
  if (enemyAI.navMeshAgent) enemyAI.navMeshAgent->speed = enemyAI.walkSpeed;
}

bool EnemyPatrolState::HasMarker(int index) const {
  const auto i = static_cast<size_t>(index);
  return index >= 0 && i < patrolPoints.size() && patrolPoints[i];
}

// Callers check HasMarker first; the index and the handle are not tested here.
Vector3 EnemyPatrolState::MarkerPosition(int index) const {
  return patrolPoints[static_cast<size_t>(index)]->position();
}

void EnemyPatrolState::Enter() {
  enemyAI.PlayAnimation(enemyAI.allAnimationStrings.IdleStateString);
  if (!HasMarker(0)) return;
  // Warped, not only moved: the agent and the body start the tour from the same point.
  NavMeshAgent* agent = enemyAI.navMeshAgent.get();
  enemyAI.transform()->SetPosition(MarkerPosition(0));
  if (agent) agent->Warp(MarkerPosition(0));
  // On a first entry the index is 0, the marker it already stands on, so the tour opens with a
  // pause there.
  if (agent && HasMarker(currentPointIndex)) agent->SetDestination(MarkerPosition(currentPointIndex));
}

void EnemyPatrolState::Execute() {
  NavMeshAgent* agent = enemyAI.navMeshAgent.get();
  if (isWaiting || !agent || patrolPoints.empty()) return;
  const Vector3 desired = agent->desiredVelocity();
  if (desired.sqrMagnitude() > kSteerSpeedSqr) {
    Transform* body = enemyAI.transform();
    const Quaternion along = Quaternion::LookRotation(desired.normalized());
    // Turns by a share of the remaining angle: at rotationSpeed 5 and a frame of 0.02 s, a tenth
    // of it.
    body->SetRotation(Quaternion::Slerp(body->rotation(), along, Time::deltaTime() * enemyAI.rotationSpeed));
  }
  // A pending path has no reliable remaining distance yet, so it must not count as an arrival.
  // Within the stopping distance, the agent must also have lost its path or come to rest.
  const bool arrived = !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance &&
                       (!agent->hasPath() || agent->velocity().sqrMagnitude() == 0);
  if (arrived) RestartPause();
  // The slack stops the animation flickering at the edge: with a stopping distance of 0.5 m,
  // walking shows only beyond 0.57 m.
  const bool moving =
      agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance + kMovingSlack;
  const AllAnimationStrings& names = enemyAI.allAnimationStrings;
  enemyAI.StopAnimation(moving ? names.IdleStateString : names.PatrolStateString);
  enemyAI.PlayAnimation(moving ? names.PatrolStateString : names.IdleStateString);
}

void EnemyPatrolState::RestartPause() {
  if (pauseRoutine) enemyAI.StopCoroutine(pauseRoutine);
  pauseRoutine = enemyAI.StartCoroutine(Pause());
}

Routine EnemyPatrolState::Pause() {
  isWaiting = true;
  co_await wait(waitTime);
  const int count = static_cast<int>(patrolPoints.size());
  if (count == 0) co_return;
  // Wraps round: with three markers, index 2 is followed by 0.
  currentPointIndex = (currentPointIndex + 1) % count;
  // An empty marker sets no new destination, so the agent stays where it is until a later pause
  // moves the index on.
  if (HasMarker(currentPointIndex)) {
    Transform* body = enemyAI.transform();
    Vector3 toNext = MarkerPosition(currentPointIndex) - body->position();
    toNext.y = 0;
    if (toNext.sqrMagnitude() > 1e-8f) {
      const Quaternion along = Quaternion::LookRotation(toNext.normalized());
      while (Quaternion::Angle(body->rotation(), along) > kHeadingAngle) {
        // At rotationSpeed 2 and a frame of 0.02 s this is 4 degrees, so a quarter turn takes
        // about 23 frames.
        const float step = enemyAI.rotationSpeed * Time::deltaTime() * kTurnFactor;  // degrees
        body->SetRotation(Quaternion::RotateTowards(body->rotation(), along, step));
        co_await nextFrame();
      }
    }
    if (enemyAI.navMeshAgent) enemyAI.navMeshAgent->SetDestination(MarkerPosition(currentPointIndex));
  }
  isWaiting = false;
}

void EnemyPatrolState::Exit() {
  enemyAI.StopAnimation(enemyAI.allAnimationStrings.PatrolStateString);
  // Left running, the pause would go on turning the body and could send the agent to a marker
  // during the next state.
  if (pauseRoutine) enemyAI.StopCoroutine(pauseRoutine);
  pauseRoutine = {};
}

}  // namespace gv
