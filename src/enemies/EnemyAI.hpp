#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enemies/AllAnimationStrings.hpp"
#include "enemies/IEnemyAIState.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/InterfaceHandle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/math/Math.hpp"
#include "player/ObjectTemplate.hpp"

namespace gv {

class AlertManager;
class Animator;
class CharacterActions;
class RouteStop;
class EnemyHealth;
class EnemyRandomizer;
class EnemySounds;
class EnemyTauntManager;
class EnemyWeaponBase;
class GameObject;
class NavMeshAgent;
class Transform;

// The controller of one enemy soldier: it owns the six behaviour states, switches between them,
// reacts once to the soldier's first shot of the level, and offers the states their toolkit
// (nearest cover, the straight walk, locking in place, turning to the soldier, animation
// parameters, firing, the grenade decision). Its set-up runs when the enemy first becomes active.
class EnemyAI : public Behaviour {
 public:
  AllAnimationStrings allAnimationStrings;
  IEnemyAIState* currentState = nullptr;  // none after death
  std::unique_ptr<IEnemyAIState> idleState, patrolState, alertedState, shockedState, combatState,
      grenadeThrowState;
  std::vector<Handle<Transform>> patrolPoints;  // markers from the cover point
  std::vector<Handle<Transform>> coverPoints;   // cover markers the enemy may use
  Handle<Animator> animator;
  Handle<NavMeshAgent> navMeshAgent;
  Handle<AlertManager> alertManager;  // AlertManager::Instance when created
  float walkSpeed = 3;      // m/s: the agent while patrolling, the straight walk onto a cover
  float runSpeed = 3;       // m/s: the agent from the first alert on
  float rotationSpeed = 3;  // the patrol's turning factor
  float weaponCooldown = 0;  // declared, not read
  float maxCooldown = 2;     // declared, not read
  bool facingPlayer = false;
  Handle<Transform> temporaryCombatCover;  // the cover of a switch during combat
  Handle<EnemySounds> enemySounds;
  Handle<EnemyWeaponBase> currentWeapon;
  std::vector<Handle<EnemyWeaponBase>> availableWeapons;
  int currentWeaponIndex = 0;  // declared, not read
  Handle<EnemyTauntManager> tauntManager;
  bool enemyAlerted = false;  // reacted to the soldier's first shot
  Handle<EnemyRandomizer> enemyRandomizer;
  Handle<EnemyHealth> enemyHealth;
  ObjectTemplate grenadePrefab;  // the enemy grenade's template; none: the throw throws nothing
  Handle<Transform> GrenadeSpawnPoint;
  float GrenadeThrowForce = 10;  // declared, not read
  float delayBeforeThrowingGrenade = 0.2f;  // seconds
  float maxGrenadeLifetime = 5;             // seconds
  float throwGrenadeTime = 1;               // seconds of a throw's flight
  float gravityGrenade = 9.81f;             // the throw formula's gravity; the template authors it
  float throwCooldown = 10;                 // declared, not read: the cool-down is kGrenadeCooldown
  float nextGrenadeTime = 0;                // game time before which no throw is decided
  bool grenadeThrown = false;
  // The template's switch over every enemy's canThrowGrenade: while off, no throw is decided.
  bool grenadesEnabled = true;
  // The stop that generated this enemy: its defeat frees a place in that stop's queue, even when
  // the soldier has moved on and the defeat counts toward a later stop.
  InterfaceHandle<RouteStop> spawnCoverPoint;

  static constexpr float kGrenadeCooldown = 10;     // seconds between grenade decisions
  static constexpr float kGrenadeHoldAfter = 0.5f;  // seconds from the throw pose's end to combat
  static constexpr float kGrenadeSpin = 10;         // newton metre seconds about world up
  static constexpr float kTurnToPlayerRate = 720;  // degrees per second
  static constexpr float kFacingAngle = 5;         // degrees: close enough to the soldier
  static constexpr float kHeadingAngle = 1;        // degrees: close enough to the agent's heading

  // [SECTION] State machine
  void ChangeState(IEnemyAIState* newState);
  void ExitCurrentStateOnDeath();
  const char* currentStateName() const;  // "None" after death

  // [SECTION] Animation
  void PlayAnimation(const std::string& name);
  void StopAnimation(const std::string& name);
  void PlayTrigger(const std::string& name);
  bool HasFinishedShockedAnimation() const;

  // [SECTION] Toolkit of the states
  void Shoot();
  Transform* FindClosestCover(const Transform* exclude) const;
  void MoveToCover(const Transform* cover);  // one frame of the straight walk
  void SetTemporaryCombatCover(Transform* cover);
  void LockInPlace();
  void ResumeMovement();
  // One frame of the turn toward the soldier at `rate` degrees per second; true once within
  // `threshold` degrees (the lock is the caller's).
  bool TurnTowardsPlayer(float rate, float threshold);
  // One frame of the turn toward a horizontal `heading`; true once within `threshold` degrees.
  bool TurnTowards(const Vector3& heading, float rate, float threshold);
  void TryThrowGrenade();
  // The throw animation's release moment: starts the throw routine (a call while one runs is
  // ignored, so one decision throws one grenade).
  void ThrowGrenadeNow();
  // A grenade from the template at GrenadeSpawnPoint, lobbed to land on `targetPosition` after
  // throwGrenadeTime seconds; null without a template.
  GameObject* ThrowGrenadeAt(const Vector3& targetPosition);
  // The launch velocity that covers the way from `origin` to `target` in `time` seconds under a
  // signed vertical acceleration of gravityGrenade (m/s², positive up).
  Vector3 CalculateVelocity(const Vector3& target, const Vector3& origin, float time) const;
  bool throwing() const { return IsRunning(throwRoutine_); }
  bool PlayerHasFired() const;
  CharacterActions* player() const;  // the soldier, through the hub; null when there is none
  int shotAttempts() const { return shotAttempts_; }  // Shoot() calls with a weapon, for the dump

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void FindOwnParts();
  void PickWeapon();
  void CreateStates();
  Routine ThrowGrenadeRoutine();

  int shotAttempts_ = 0;
  RoutineId throwRoutine_{};
};

}  // namespace gv
