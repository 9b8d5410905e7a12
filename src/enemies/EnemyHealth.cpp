#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyLevel.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyWeaponBase.hpp"
#include "enemies/HUDNavigationElement.hpp"
#include "enemies/RagdollActivator.hpp"
#include "enemies/Spawner.hpp"
#include "player/RouteStop.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Trace.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "player/CharacterActions.hpp"
#include "player/MovableCrosshair.hpp"
#include "progress/DataSaver.hpp"

namespace gv {

namespace {

std::string_view ZoneName(HitLocation where) {
  switch (where) {
    case HitLocation::Head: return "Head";
    case HitLocation::Body: return "Body";
    case HitLocation::RightArm: return "RightArm";
    case HitLocation::LeftArm: return "LeftArm";
    case HitLocation::RightForearm: return "RightForearm";
    case HitLocation::LeftForearm: return "LeftForearm";
    case HitLocation::RightUpperLeg: return "RightUpperLeg";
    case HitLocation::LeftUpperLeg: return "LeftUpperLeg";
    case HitLocation::RightLowerLeg: return "RightLowerLeg";
    case HitLocation::LeftLowerLeg: return "LeftLowerLeg";
  }
  return "Body";
}

RouteStop* CurrentStop() {
  EnemyLevel* gh = EnemyLevel::current.get();
  return gh ? gh->CurrentStop() : nullptr;
}

}  // namespace

void EnemyHealth::Start() {
  health = maxHealth;
  RefreshHealthBar();
  if (hUDNavigationElement) hUDNavigationElement->ShowHealthBar(false);
}

void EnemyHealth::Update() {
  // A pause of more than hitResetTime between hits starts the count again.
  if (consecutiveHits > 0 && Time::time() - lastHitTime > hitResetTime) consecutiveHits = 0;
}

void EnemyHealth::TakeDamage(float damage, HitLocation hitLocation, Rigidbody* hitTransform, Vector3 point,
                             float _force) {
  if (isDead) return;  // a second hit in the frame of the kill must not count another defeat
  health -= damage;
  EnemyLevel* gh = EnemyLevel::current.get();
  if (Spawner* texts = gh ? gh->FloatingTexts() : nullptr) texts->SpawnText(enemyHead.get());
  RefreshHealthBar();
  if (MovableCrosshair* crosshair = gh ? gh->Crosshair() : nullptr) crosshair->SetNewEnemyWhileFiring(transform());
  if (hUDNavigationElement) hUDNavigationElement->ShowHealthBar(true);
  ReactToHit();
  if (health < kHelmetHealth && hitLocation == HitLocation::Head) {
    if (EnemyRandomizer* r = randomizer()) r->DetachHelmet();
  }
  if (health <= 0) Die(hitLocation, hitTransform, point, _force);
}

void EnemyHealth::ReactToHit() {
  if (enemyAI && enemyAI->enemySounds) enemyAI->enemySounds->PlayHitSound();
  if (!InHitEffect && gameObject()->activeInHierarchy()) StartCoroutine(HitEffect());
  EnemyLevel* gh = EnemyLevel::current.get();
  if (gh && DataSaver::Heptic == 1) gh->VibrateDevice(1);
  // The killing hit does not count: a reload started on a corpse would only run its sounds.
  if (health > 0) CountHitForReload();
}

Routine EnemyHealth::HitEffect() {
  InHitEffect = true;
  Animator* animator = enemyAI ? enemyAI->animator.get() : nullptr;
  if (animator) {
    animator->SetLayerWeight(HitLayerIndex, 1);
    animator->SetTrigger("BodyHit");
  }
  co_await wait(hitEffectDelay);
  animator = enemyAI ? enemyAI->animator.get() : nullptr;
  if (animator) animator->SetLayerWeight(HitLayerIndex, 0);
  InHitEffect = false;
}

void EnemyHealth::CountHitForReload() {
  EnemyWeaponBase* weapon = enemyAI ? enemyAI->currentWeapon.get() : nullptr;
  EnemyRandomizer* r = randomizer();
  if (weapon == nullptr || weapon->IsReloading() || r == nullptr || !r->CanHideAfterHit) return;
  ++consecutiveHits;
  lastHitTime = Time::time();
  if (consecutiveHits >= hitThreshold) {
    weapon->TriggerReloadFromHealth();
    consecutiveHits = 0;
  }
}

void EnemyHealth::RefreshHealthBar() {
  // The bar never shows less than empty, however far the last hit overshot.
  if (hUDNavigationElement) hUDNavigationElement->UpdateHealthBar(std::max(health, 0.0f), maxHealth);
}

void EnemyHealth::Die(HitLocation hitLocation, Rigidbody* hitTransform, const Vector3& point, float force) {
  // Set before anything is reported, so that a report that hits this enemy again finds it dead.
  isDead = true;
  CountKill(hitLocation);
  if (enemyAI && enemyAI->animator) enemyAI->animator->SetEnabled(false);
  ReportDefeat(hitLocation);
  if (EnemyRandomizer* r = randomizer()) r->DetachWeapon();
  if (hUDNavigationElement) hUDNavigationElement->Hide();
  FallDown(hitTransform, point, force);
  if (enemyAI && enemyAI->enemySounds) enemyAI->enemySounds->PlayDeathSound();
  TraceDeath(hitLocation);
}

void EnemyHealth::CountKill(HitLocation hitLocation) {
  if (hitLocation == HitLocation::Head) {
    DataSaver::HeadShots.Add(1);
    if (EnemyLevel* gh = EnemyLevel::current.get()) gh->CountHeadshot();
  }
  DataSaver::EnemyKills.Add(1);
}

void EnemyHealth::ReportDefeat(HitLocation hitLocation) {
  EnemyLevel* gh = EnemyLevel::current.get();
  RouteStop* current = CurrentStop();
  Transform* me = root();
  if (current) {
    current->RemoveEnemy(me);
    if (current->HasOpponents() && gh && gh->Crosshair()) gh->Crosshair()->MakeEnemyNull();
  }
  RouteStop* own = enemyAI ? enemyAI->spawnCoverPoint.get() : nullptr;
  // A leftover of a stop already left is still listed there; it is no longer an active opponent.
  if (own && own != current) own->RemoveEnemy(me);
  if (hitLocation == HitLocation::Head && gh) gh->ShowKillBadge(true);
  if (gh) gh->IncreaseDefeatedEnemies();
  // The freed place belongs to the stop the enemy came from, which lets its next one in.
  if (own) own->OnEnemyDefeated();
}

void EnemyHealth::FallDown(Rigidbody* hitTransform, const Vector3& point, float force) {
  if (enemyAI) enemyAI->ExitCurrentStateOnDeath();
  if (!ragdollActivator) return;
  ragdollActivator->ActivateRagdoll();
  if (ForceAppliedOnce || hitTransform == nullptr) return;
  ForceAppliedOnce = true;
  EnemyLevel* gh = EnemyLevel::current.get();
  CharacterActions* soldier = gh ? gh->Soldier() : nullptr;
  const Vector3 player = soldier ? soldier->transform()->position() : Vector3::zero;
  // Not normalised: the farther the player, the harder the push. It acts at the hit point itself,
  // so the body turns about where the shot struck.
  hitTransform->AddForceAtPosition((transform()->position() - player) * force, point, ForceMode::Impulse);
}

void EnemyHealth::TraceDeath(HitLocation hitLocation) const {
  const EnemyLevel* gh = EnemyLevel::current.get();
  const int stop = gh ? gh->StopIndexOf(gh->CurrentStop()) : -1;
  Trace::Record({{"kind", "enemyDeath"}, {"stop", stop}, {"zone", std::string(ZoneName(hitLocation))}});
}

EnemyRandomizer* EnemyHealth::randomizer() const {
  if (enemyAI && enemyAI->enemyRandomizer) return enemyAI->enemyRandomizer.get();
  return const_cast<EnemyHealth*>(this)->GetComponentInParent<EnemyRandomizer>();
}

Transform* EnemyHealth::root() const {
  EnemyRandomizer* r = randomizer();
  return r ? r->transform() : const_cast<EnemyHealth*>(this)->transform();
}

}  // namespace gv
