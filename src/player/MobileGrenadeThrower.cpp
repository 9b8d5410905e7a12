/*
 * Creates a grenade at the chosen hand, gives it its blast settings and launches it on an arc
 * timed by kFlightSeconds. It then spends a stored grenade, has the level update its text and
 * schedules the removal. The blast itself is left to GrenadeCollisionHandler, which a collision
 * sets off.
 */
#include "player/MobileGrenadeThrower.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "platform/tween/Tweening.hpp"
#include "player/CharacterActions.hpp"
#include "player/GrenadeCollisionHandler.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

constexpr float kNoHorizontal = 1e-5f;  // metres: closer than this, the throw goes straight up

}  // namespace

Vector3 MobileGrenadeThrower::CalculateVelocity(Vector3 target, Vector3 origin, float time) const {
  if (time <= 0) return Vector3::zero;
  Vector3 flat = target - origin;
  flat.y = 0;
  const float distance = flat.magnitude();
  Vector3 velocity = distance > kNoHorizontal ? flat / distance * (distance / time) : Vector3::zero;
  // Solves height = v * t + gravity * t * t / 2 for v. Gravity is negative, so the last term adds
  // lift: a target at equal height with time 1 needs 4.905 m/s upwards.
  velocity.y = (target.y - origin.y) / time - 0.5f * gravity * time;
  return velocity;
}

GrenadeCollisionHandler* MobileGrenadeThrower::ThrowGrenade(Vector3 targetPosition, bool isLeftHanded) {
  Transform* release = isLeftHanded ? leftHandThrowPoint.get() : rightHandThrowPoint.get();
  if (!release) release = transform();
  if (!grenadeTemplate) {
    Log::Once("MobileGrenadeThrower.template", "MobileGrenadeThrower: no grenade template is set; nothing is thrown");
    return nullptr;
  }
  GrenadeCollisionHandler* handler = grenadeTemplate();
  if (!handler) return nullptr;
  GameObject* grenade = handler->gameObject();
  const Vector3 origin = release->position();
  grenade->transform()->SetPositionAndRotation(origin, Quaternion::identity);
  handler->grenade = grenade;
  handler->explosionEffect = explosionEffect;
  handler->explosionRadius = explosionRadius;
  handler->explosionForce = explosionForce;
  const CharacterActions* soldier = characterActions;
  handler->weapon = soldier ? soldier->currentWeapon : Handle<Weapon>();
  handler->slowMotionOwner = this;
  if (Rigidbody* body = grenade->GetComponent<Rigidbody>()) {
    body->SetVelocity(CalculateVelocity(targetPosition, origin, kFlightSeconds));
    body->AddTorque(Vector3::up * kSpinImpulse, ForceMode::Impulse);
  }
  // Reached only once a grenade exists, so a throw that returned null above costs nothing.
  DataSaver::GrenadeCount.Add(-1);
  if (PlayerLevel* gh = soldier ? soldier->gameplayHandler.get() : PlayerLevel::current.get())
    gh->UpdateGrenadeText();
  // A handle, not a raw pointer: the blast may destroy the grenade before maxLifetime is up.
  Handle<GameObject> thrown = grenade;
  DOVirtual::DelayedCall(maxLifetime, [thrown] {
    if (GameObject* g = thrown.get()) GameObject::Destroy(g);
  }).SetTarget(grenade);
  return handler;
}

}  // namespace gv
