#include "enemies/EnemyBullet.hpp"
#include "enemies/EnemyLevel.hpp"

#include <cstring>

#include "enemies/AlertManager.hpp"
#include "enemies/EnemyBulletPool.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "player/BreakableProp.hpp"
#include "player/CharacterActions.hpp"
#include "player/EffectPool.hpp"

namespace gv {

namespace {

// The level's impact effects, through the hub; the scene's first pool when the hub has none.
EffectPool* Effects() {
  AlertManager* hub = AlertManager::Instance;
  EnemyLevel* handler = hub ? hub->gameplayHandler.get() : nullptr;
  if (handler && handler->ImpactEffects()) return handler->ImpactEffects();
  return EffectPool::Instance;
}

void ShowEffect(const std::string& name, const RaycastHit& hit) {
  if (EffectPool* effects = Effects())
    effects->GetEffect(name, hit.point, EffectPool::ImpactRotation(name, hit.point, hit.normal));
}

}  // namespace

void EnemyBullet::Initialize(Vector3 direction, int damage_, EnemyBulletPool* pool,
                             CharacterActions* target) {
  moveDirection = direction.normalized();  // a zero vector stays zero
  damage = damage_;
  enemyBulletPool = pool;
  characterActions = target;
  timer = lifeTime;
  faced_ = false;
}

// Turns the bullet to look along its path, as LookRotation(moveDirection) does, unless it already
// holds exactly the rotation that call gave it under the same parent pose.
void EnemyBullet::FaceAlongPath() {
  Transform* t = transform();
  const Transform* parent = t->parent();
  const uint64_t parentStamp = parent ? parent->worldChangeStamp() : 0;
  if (faced_ && std::memcmp(&facedAlong_, &moveDirection, sizeof moveDirection) == 0 &&
      t->localRotation() == facedLocal_ && parentStamp == facedParentStamp_) {
    return;
  }
  t->SetRotation(Quaternion::LookRotation(moveDirection));
  faced_ = true;
  facedAlong_ = moveDirection;
  facedLocal_ = t->localRotation();
  facedParentStamp_ = parent ? parent->worldChangeStamp() : 0;
}

// One ray a frame, exactly as long as this frame's travel, so a fast bullet cannot step over a
// thin collider and no physics body is needed.
void EnemyBullet::Update() {
  const float dt = Time::deltaTime();
  const float travel = speed * dt;  // metres this frame
  RaycastHit hit;
  if (travel > 0 && moveDirection.sqrMagnitude() > 0 &&
      Physics::Raycast(transform()->position(), moveDirection, hit, travel, hitMask)) {
    OnHit(hit);
    return;
  }
  transform()->Translate(moveDirection * travel);
  if (moveDirection.sqrMagnitude() > 0) FaceAlongPath();
  timer -= dt;
  if (timer <= 0) ReturnToPool();
}

void EnemyBullet::OnHit(const RaycastHit& hit) {
  if (hit.tag == "Player") {
    HitPlayer(hit);
  } else if (hit.tag == "Concrete" || hit.tag == "Metal") {
    ShowEffect(hit.tag, hit);
  } else if (hit.tag == "Breakable") {
    GameObject* struck = hit.gameObject;
    BreakableProp* prop = struck ? struck->GetComponent<BreakableProp>() : nullptr;
    if (prop && !prop->IsBroken()) prop->TakeDamage(kBreakableDamage, hit.point, false);
  }
  transform()->SetPosition(hit.point);
  ReturnToPool();
}

// Out of cover means peeking out to aim (isFiring); isInCover stays set for the whole stop, so it
// says nothing here. A soldier behind his cover stops the bullet unharmed.
void EnemyBullet::HitPlayer(const RaycastHit& hit) {
  CharacterActions* player = characterActions;
  if (!player && hit.gameObject) player = hit.gameObject->GetComponentInParent<CharacterActions>();
  if (!player || !player->isFiring) return;
  player->DealDamage();
  ShowEffect("Blood", hit);
}

// Without a pool (a bullet made outside one) the bullet is only hidden, never destroyed.
void EnemyBullet::ReturnToPool() {
  if (EnemyBulletPool* pool = enemyBulletPool) {
    pool->ReturnBullet(this);
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace gv
