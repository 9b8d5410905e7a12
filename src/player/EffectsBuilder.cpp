/*
 * Sets up the effect pool and the bullet pool from one definition and supplies the templates they
 * make their objects with. Each holder is created inactive and activated last, because the effect
 * pool's Awake fills its queues from effectItems, and items added later would get no queue. The
 * bullet pool takes the effect pool as an argument, so the effect pool has to be built first.
 */
#include "player/EffectsBuilder.hpp"

#include <string>

#include "platform/anim/ParticleSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "player/BulletPool.hpp"
#include "player/BulletProjectile.hpp"
#include "player/EffectPool.hpp"

namespace gv {
namespace {

// Bullets and rockets share this size, a sphere ten centimetres across.
constexpr float kProjectileRadius = 0.05f;  // metres
constexpr float kProjectileMass = 0.05f;    // kilograms

// An effect object: one burst of particles each time it is shown.
ObjectTemplate EffectTemplate(std::string name, float particleLifetime) {
  return [name = std::move(name), particleLifetime](Transform* parent) {
    GameObject* effect = GameObject::Create(name, parent, false);
    auto* particles = effect->AddComponent<ParticleSystem>();
    // With looping off and a rate of zero, the burst is the only source of particles. The pool
    // hides an effect after its own Effectduration, so with 1.5 seconds there, a particle lifetime
    // of 2 would be cut short by half a second.
    particles->emission.loop = false;
    particles->emission.rateOverTime = 0;
    particles->emission.burstCount = 20;
    particles->emission.duration = particleLifetime;
    particles->emission.startLifetime = particleLifetime;
    return effect;
  };
}

// The lambda keeps the name as a bare pointer, so the text must outlive the template; the string
// literals passed below do. The numbers are copied out first so that it holds no reference to the
// definition.
BulletTemplate ProjectileTemplate(const char* name, const EffectsDef& def, float speed) {
  const float scatter = def.scatterRange;
  const float lifetime = def.projectileLifetime;
  return [name, speed, scatter, lifetime](Transform* parent) {
    GameObject* go = GameObject::Create(name, parent, false);
    go->tag = name;  // "Bullet": what a practice target's contact looks for
    go->layer = EffectsBuilder::kProjectileLayer;
    go->AddComponent<SphereCollider>()->radius = kProjectileRadius;
    auto* body = go->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->mass = kProjectileMass;
    auto* projectile = go->AddComponent<BulletProjectile>();
    projectile->Speed = speed;
    projectile->scatterRange = scatter;
    projectile->lifetime = lifetime;
    return projectile;
  };
}

}  // namespace

EffectPool* EffectsBuilder::BuildEffectPool(const EffectsDef& def, Transform* parent) {
  GameObject* holder = GameObject::Create("EffectPool", parent, false);
  auto* pool = holder->AddComponent<EffectPool>();
  pool->Effectduration = def.Effectduration;
  pool->blastRadius = def.blastRadius;
  // Names should be unique: for a repeated one the pool's Awake makes both sets but keeps only the
  // later queue.
  for (const EffectsDef::Effect& effect : def.effects)
    pool->effectItems.push_back(
        {effect.effectName, EffectTemplate(effect.effectName, effect.lifetime), effect.size});
  const ObjectTemplate blast = EffectTemplate("RocketBlast", def.blastLifetime);
  // The blast is a scene root of its own: shown at once, destroyed by the pool later.
  pool->RPGBulletEffect = [blast](Transform* p) {
    GameObject* made = blast(p);
    // The effect template returns its object inactive, and the pool's blast code places it without
    // activating it, so the blast would stay unseen without this call.
    made->SetActive(true);
    return made;
  };
  holder->SetActive(true);
  return pool;
}

BulletPool* EffectsBuilder::BuildBulletPool(const EffectsDef& def, PlayerLevel* gameplayHandler,
                                            EffectPool* effectPool, Transform* parent) {
  // Bullets leave the muzzle a few centimetres apart: they must not end each other.
  Physics::IgnoreLayerCollision(kProjectileLayer, kProjectileLayer);
  GameObject* holder = GameObject::Create("BulletPool", parent, false);
  auto* pool = holder->AddComponent<BulletPool>();
  pool->poolSize = def.poolSize;
  pool->gameplayHandler = gameplayHandler;
  pool->effectPool = effectPool;
  // Bullet and rocket differ only in name, tag and speed; scatter, lifetime, size, mass and layer
  // are the same.
  pool->bulletTemplate = ProjectileTemplate("Bullet", def, def.bulletSpeed);
  pool->RPGbulletTemplate = ProjectileTemplate("Rocket", def, def.rocketSpeed);
  holder->SetActive(true);
  return pool;
}

}  // namespace gv
