#include "enemies/EnemyAI.hpp"

#include <cmath>

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyAlertedState.hpp"
#include "enemies/EnemyCombatState.hpp"
#include "enemies/EnemyGrenadeThrowState.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyIdleState.hpp"
#include "enemies/EnemyPatrolState.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemyShockedState.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyWeaponBase.hpp"
#include "enemies/DestroyObj.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Random.hpp"
#include "platform/nav/NavMeshAgent.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "player/CharacterActions.hpp"

// [SECTION] Lifecycle: set-up and the per-frame step
// [SECTION] State machine
// [SECTION] Animation
// [SECTION] Toolkit of the states: cover, walking, turning
// [SECTION] Firing and grenades

namespace gv {

// [SECTION] Lifecycle: set-up and the per-frame step

void EnemyAI::Awake() {
  alertManager = AlertManager::Instance;
  RegisterMethod("ThrowGrenadeNow", [this] { ThrowGrenadeNow(); });
}

void EnemyAI::Start() {
  FindOwnParts();
  PickWeapon();
  CreateStates();
  const bool patrols = enemyRandomizer && enemyRandomizer->canPatrol;
  ChangeState(patrols ? patrolState.get() : idleState.get());
}

// Parts the template leaves unassigned are taken from the enemy's own object tree.
void EnemyAI::FindOwnParts() {
  if (!navMeshAgent) navMeshAgent = GetComponent<NavMeshAgent>();
  if (!animator) animator = GetComponentInChildren<Animator>();
  if (!enemyRandomizer) enemyRandomizer = GetComponentInParent<EnemyRandomizer>();
  if (!enemyHealth) enemyHealth = GetComponentInParent<EnemyHealth>();
  if (!enemySounds) enemySounds = GetComponentInParent<EnemySounds>();
}

void EnemyAI::Update() {
  if (!currentState) return;  // dead
  currentState->Execute();
  if (!currentState) return;  // died during the step: a corpse never reacts
  if (!PlayerHasFired()) return;
  if (!enemyAlerted && currentState != shockedState.get()) ChangeState(shockedState.get());
  enemyAlerted = true;
}

void EnemyAI::PickWeapon() {
  if (availableWeapons.empty()) return;
  const int index = Random::Range(0, static_cast<int>(availableWeapons.size()));
  currentWeapon = availableWeapons[static_cast<size_t>(index)];
  if (!currentWeapon) return;
  currentWeapon->gameObject()->SetActive(true);
  if (enemyRandomizer) enemyRandomizer->detachableWeapon = currentWeapon->weaponRigidbody;
}

void EnemyAI::CreateStates() {
  idleState = std::make_unique<EnemyIdleState>(*this);
  patrolState = std::make_unique<EnemyPatrolState>(*this);
  alertedState = std::make_unique<EnemyAlertedState>(*this);
  shockedState = std::make_unique<EnemyShockedState>(*this);
  combatState = std::make_unique<EnemyCombatState>(*this);
  grenadeThrowState = std::make_unique<EnemyGrenadeThrowState>(*this);
}

// [SECTION] State machine

void EnemyAI::ChangeState(IEnemyAIState* newState) {
  if (currentState) currentState->Exit();
  currentState = newState;
  if (currentState) currentState->Enter();
}

// No Exit runs: the ragdoll takes the body over, and the routines (patrol pause, reload watch, a
// throw) must not touch it again.
void EnemyAI::ExitCurrentStateOnDeath() {
  StopAllCoroutines();
  currentState = nullptr;
  if (!navMeshAgent) return;
  navMeshAgent->isStopped = true;
  navMeshAgent->SetVelocity(Vector3::zero);
  navMeshAgent->SetEnabled(false);
}

const char* EnemyAI::currentStateName() const { return currentState ? currentState->Name() : "None"; }

// [SECTION] Animation

void EnemyAI::PlayAnimation(const std::string& name) {
  if (animator) animator->SetBool(name, true);
}

void EnemyAI::StopAnimation(const std::string& name) {
  if (animator) animator->SetBool(name, false);
}

void EnemyAI::PlayTrigger(const std::string& name) {
  if (animator) animator->SetTrigger(name);
}

bool EnemyAI::HasFinishedShockedAnimation() const {
  if (!animator) return false;
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  return info.name == allAnimationStrings.ShockedStateString && info.normalizedTime >= 1;
}

// [SECTION] Toolkit of the states: cover, walking, turning

Transform* EnemyAI::FindClosestCover(const Transform* exclude) const {
  const Vector3 from = transform()->position();
  Transform* closest = nullptr;
  float closestDistance = 0;  // metres
  for (const Handle<Transform>& marker : coverPoints) {
    Transform* t = marker.get();
    if (!t || t == exclude) continue;
    const float d = Vector3::Distance(from, t->position());
    if (!closest || d < closestDistance) {
      closest = t;
      closestDistance = d;
    }
  }
  return closest;
}

void EnemyAI::MoveToCover(const Transform* cover) {
  if (!cover) return;
  const float most = walkSpeed * Time::deltaTime();  // metres this frame
  transform()->SetPosition(Vector3::MoveTowards(transform()->position(), cover->position(), most));
}

void EnemyAI::SetTemporaryCombatCover(Transform* cover) { temporaryCombatCover = cover; }

void EnemyAI::LockInPlace() {
  if (navMeshAgent) {
    navMeshAgent->isStopped = true;
    navMeshAgent->updatePosition = false;
    navMeshAgent->updateRotation = false;
  }
  if (animator) animator->applyRootMotion = false;
}

void EnemyAI::ResumeMovement() {
  if (!navMeshAgent) return;
  navMeshAgent->isStopped = false;
  navMeshAgent->updatePosition = true;
  navMeshAgent->updateRotation = true;
}

bool EnemyAI::TurnTowardsPlayer(float rate, float threshold) {
  CharacterActions* soldier = player();
  if (!soldier) return true;
  Vector3 toSoldier = (soldier->transform()->position() - transform()->position()).normalized();
  toSoldier.y = 0;
  // Straight above or below: no heading to turn to, so it counts as facing.
  if (toSoldier.sqrMagnitude() < 1e-8f) return true;
  return TurnTowards(toSoldier, rate, threshold);
}

bool EnemyAI::TurnTowards(const Vector3& heading, float rate, float threshold) {
  const Quaternion target = Quaternion::LookRotation(heading.normalized(), Vector3::up);
  const float most = rate * Time::deltaTime();  // degrees this frame
  const Quaternion turned = Quaternion::RotateTowards(transform()->rotation(), target, most);
  transform()->SetRotation(turned);
  return Quaternion::Angle(turned, target) < threshold;
}

// [SECTION] Firing and grenades

void EnemyAI::Shoot() {
  if (!currentWeapon) return;
  ++shotAttempts_;
  currentWeapon->TryShoot();
}

void EnemyAI::TryThrowGrenade() {
  if (!grenadesEnabled || Time::time() < nextGrenadeTime || !enemyHealth) return;
  if (enemyHealth->health >= enemyHealth->maxHealth * 0.5f) return;
  nextGrenadeTime = Time::time() + kGrenadeCooldown;
  ChangeState(grenadeThrowState.get());
}

void EnemyAI::ThrowGrenadeNow() {
  if (throwing()) return;
  throwRoutine_ = StartCoroutine(ThrowGrenadeRoutine());
}

// Release, flight, the held pose, back to combat: at least 5.7 s in the throw state after the
// release. Death stops it (all routines stop); a grenade already out flies on by itself.
Routine EnemyAI::ThrowGrenadeRoutine() {
  co_await wait(delayBeforeThrowingGrenade);
  CharacterActions* soldier = player();
  if (!grenadeThrown && grenadePrefab && soldier) {
    ThrowGrenadeAt(soldier->transform()->position());
    grenadeThrown = true;
  }
  co_await wait(maxGrenadeLifetime);
  if (animator) animator->SetLayerWeight(EnemyGrenadeThrowState::kThrowLayer, 0);
  StopAnimation("ThrowGrenade");
  co_await wait(kGrenadeHoldAfter);
  grenadeThrown = false;
  ChangeState(combatState.get());
}

GameObject* EnemyAI::ThrowGrenadeAt(const Vector3& targetPosition) {
  if (!grenadePrefab) return nullptr;
  GameObject* grenade = grenadePrefab(nullptr);
  if (!grenade) return nullptr;
  const Vector3 origin = GrenadeSpawnPoint ? GrenadeSpawnPoint->position() : transform()->position();
  grenade->transform()->SetPositionAndRotation(origin, Quaternion::identity);
  if (Rigidbody* body = grenade->GetComponent<Rigidbody>()) {
    body->SetVelocity(CalculateVelocity(targetPosition, origin, throwGrenadeTime));
    body->AddTorque(Vector3::up * kGrenadeSpin, ForceMode::Impulse);
  }
  // One that never touches a layer of its mask vanishes without a blast.
  grenade->AddComponent<DestroyObj>()->timer = maxGrenadeLifetime;
  return grenade;
}

Vector3 EnemyAI::CalculateVelocity(const Vector3& target, const Vector3& origin, float time) const {
  if (!(time > 0)) return Vector3::zero;  // no flight to plan
  const float dx = target.x - origin.x;
  const float dz = target.z - origin.z;
  const float h = std::sqrt(dx * dx + dz * dz);  // metres across the ground
  const float ux = h > 0.00001f ? dx / h : 0;
  const float uz = h > 0.00001f ? dz / h : 0;
  const float s = h / time;  // metres per second across the ground
  return {ux * s, (target.y - origin.y) / time - 0.5f * gravityGrenade * time, uz * s};
}

bool EnemyAI::PlayerHasFired() const {
  const CharacterActions* soldier = player();
  return soldier && soldier->ShotFired;
}

CharacterActions* EnemyAI::player() const {
  if (!alertManager || !alertManager->gameplayHandler) return nullptr;
  return alertManager->gameplayHandler->Soldier();
}

}  // namespace gv
