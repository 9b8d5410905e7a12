/*
 * Makes templates as closures: the outer calls prepare what can be shared, and each later call of
 * the returned function builds a fresh object. The blast's template travels inside the grenade's
 * and runs when a grenade explodes. Both set up their components before SetActive(true), so these
 * start with their final values.
 */
#include "enemies/EnemyGrenadeBuilder.hpp"

#include <memory>

#include "enemies/EnemyGrenade.hpp"
#include "enemies/DestroyObj.hpp"
#include "platform/anim/ParticleSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/graphics/Renderer.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "player/EffectsBuilder.hpp"

namespace gv {
namespace {

constexpr int kBlastParticles = 24;

ObjectTemplate BlastTemplate(float lifetime) {
  return [lifetime](Transform* parent) {
    GameObject* blast = GameObject::Create("Explosion", parent, false);
    auto* particles = blast->AddComponent<ParticleSystem>();
    // No loop and a rate of 0 leave the burst as the sole source: all 24 particles appear at once.
    particles->emission.loop = false;
    particles->emission.rateOverTime = 0;
    particles->emission.burstCount = kBlastParticles;
    particles->emission.duration = lifetime;
    particles->emission.startLifetime = lifetime;
    blast->AddComponent<DestroyObj>()->timer = lifetime;
    blast->SetActive(true);
    return blast;
  };
}

}  // namespace

ObjectTemplate MakeEnemyGrenadeTemplate(const EnemyGrenadeDef& def) {
  // Created once here and captured, so all grenades of this template share one read-only material.
  auto material = std::make_shared<const Material>(def.material);
  ObjectTemplate blast = BlastTemplate(def.explosionLifetime);
  return [def, material, blast](Transform* parent) {
    GameObject* go = GameObject::Create("EnemyGrenade", parent, false);
    go->layer = EffectsBuilder::kProjectileLayer;
    auto* ball = go->AddComponent<SphereCollider>();
    ball->radius = def.radius;
    ball->excludeLayers = EnemyContent::kEnemyLayers;
    auto* body = go->AddComponent<Rigidbody>();
    body->mass = def.mass;
    go->AddComponent<Renderer>()->materials = {material};
    auto* grenade = go->AddComponent<EnemyGrenade>();
    // Copies just the blast settings (radius, damage, collision mask) out of the definition; the
    // component's other fields keep their defaults.
    static_cast<EnemyGrenadeBlast&>(*grenade) = def;
    grenade->explosionEffect = blast;
    go->SetActive(true);
    return go;
  };
}

}  // namespace gv
