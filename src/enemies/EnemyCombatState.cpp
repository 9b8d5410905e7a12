/*
 * Keeps an enemy firing from its cover and uses each reload to decide what comes next. Execute
 * moves it to the marker and, within kShootRange, calls ShootAtPlayer, which turns to the soldier
 * before shooting. When a reload is seen, ReloadWatch waits it out, then either hands a new cover
 * to the alerted state or may throw a grenade. Until it finishes, waitingToSwitch holds back fire
 * and keeps a second watch from starting.
 */
#include "enemies/EnemyCombatState.hpp"

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyWeaponBase.hpp"
#include "platform/core/Transform.hpp"
#include "platform/math/Random.hpp"
#include "player/CharacterActions.hpp"

namespace gv {

EnemyCombatState::EnemyCombatState(EnemyAI& owner) : enemyAI(owner) {}

int EnemyCombatState::DrawClipsBeforeSwitch() { return Random::Range(1, 3); }

void EnemyCombatState::ResetClips() {
  // The count lives on the weapon, so it is cleared with each new draw; otherwise old clips would
  // count towards the new limit.
  if (enemyAI.currentWeapon) enemyAI.currentWeapon->clipsFired = 0;
  clipsBeforeSwitch = DrawClipsBeforeSwitch();
}

void EnemyCombatState::Enter() {
  ResetClips();
  waitingToSwitch = false;
  currentCoverPoint = enemyAI.FindClosestCover(nullptr);
  enemyAI.MoveToCover(currentCoverPoint);
}

void EnemyCombatState::Execute() {
  const CharacterActions* soldier = enemyAI.player();
  if (!currentCoverPoint || !soldier || !soldier->isAlive) return;
  enemyAI.MoveToCover(currentCoverPoint);
  const float toCover = Vector3::Distance(enemyAI.transform()->position(), currentCoverPoint->position());
  if (toCover < kShootRange) ShootAtPlayer();
  if (enemyAI.enemySounds) enemyAI.enemySounds->PlayVoiceLine(EnemySounds::VoiceType::Combat);
}

void EnemyCombatState::ShootAtPlayer() {
  EnemyWeaponBase* weapon = enemyAI.currentWeapon.get();
  if (weapon && weapon->IsReloading()) {
    if (waitingToSwitch) return;
    waitingToSwitch = true;
    if (Check) enemyAI.StopCoroutine(Check);
    Check = enemyAI.StartCoroutine(ReloadWatch());
    return;
  }
  if (waitingToSwitch) return;
  if (enemyAI.facingPlayer) {
    enemyAI.Shoot();
  } else if (enemyAI.TurnTowardsPlayer(EnemyAI::kTurnToPlayerRate, EnemyAI::kFacingAngle)) {
    enemyAI.facingPlayer = true;
    enemyAI.LockInPlace();
  }
}

Routine EnemyCombatState::ReloadWatch() {
  while (enemyAI.currentWeapon && enemyAI.currentWeapon->IsReloading()) co_await nextFrame();
  EnemyWeaponBase* weapon = enemyAI.currentWeapon.get();
  if (weapon && weapon->clipsFired >= clipsBeforeSwitch) {
    Transform* other = enemyAI.FindClosestCover(currentCoverPoint);
    // A null result also counts as a move; with no temporary cover set, the alerted state then
    // makes a fresh search.
    const bool moves = other != currentCoverPoint.get();
    ResetClips();
    if (moves) {
      enemyAI.SetTemporaryCombatCover(other);
      enemyAI.ChangeState(enemyAI.alertedState.get());
      co_return;  // stopped by this state's Exit, which has reset the rest
    }
  } else {
    const EnemyRandomizer* root = enemyAI.enemyRandomizer.get();
    const EnemyHealth* health = enemyAI.enemyHealth.get();
    // Strictly below half: with a maximum of 100, health of 50 does not qualify and 49 does.
    if (root && root->canThrowGrenade && health && health->health < health->maxHealth * 0.5f) {
      enemyAI.TryThrowGrenade();
      if (enemyAI.currentState != this) co_return;
    }
  }
  waitingToSwitch = false;
}

void EnemyCombatState::Exit() {
  // A watch left running could change the enemy's state after combat has ended.
  if (Check) enemyAI.StopCoroutine(Check);
  Check = {};
  ResetClips();
  waitingToSwitch = false;
}

}  // namespace gv
