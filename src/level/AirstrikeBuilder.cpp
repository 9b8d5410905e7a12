/*
 * Assembles the airstrike's objects and wires them together from one definition. Build creates the
 * manager, marker and sound at once, but planes and missiles only as templates: functions that
 * make a new object on each call. The missile template is made first and handed to the plane
 * template, which passes it to each plane it makes, so control runs from manager to plane to
 * missile. Tuning values travel by assigning the definition to the component's own base struct.
 */
#include "level/AirstrikeBuilder.hpp"

#include "level/AirstrikeManager.hpp"
#include "level/GameplayHandler.hpp"
#include "level/Missile.hpp"
#include "level/PlaneController.hpp"
#include "level/content/AirstrikeDef.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/camera/ParentConstraint.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/graphics/Graphics.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "player/EffectsBuilder.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

constexpr Color kPlaneColour{0.36f, 0.4f, 0.44f, 1};  // a grey-blue against the sky

// Turns layer numbers into a bit mask: {3, 5} gives 8 | 32 = 40, and an empty list gives 0.
// Numbers must lie in 0 to 31, since a larger or negative shift is undefined.
uint32_t MaskOf(const std::vector<int>& layers) {
  uint32_t mask = 0;
  for (int layer : layers) mask |= 1u << layer;
  return mask;
}

void AddPart(GameObject* plane, const Vector3& centre, const Vector3& size) {
  auto* box = plane->AddComponent<BoxCollider>();
  box->center = centre;
  box->size = size;
  box->isTrigger = true;
  // All 32 bits are set, so the box excludes every layer.
  box->excludeLayers = ~0u;
}

MissileTemplate MakeMissileTemplate(const AirstrikeDef::MissileBody& def) {
  const uint32_t damageLayers = MaskOf(def.damageLayers);
  // The definition is captured by value because the template runs after Build has returned, when
  // the caller's definition may be gone.
  return [def, damageLayers] {
    GameObject* object = GameObject::Create("AirstrikeMissile");
    object->layer = EffectsBuilder::kProjectileLayer;
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->radius = def.radius;
    sphere->excludeLayers = 1u << EffectsBuilder::kProjectileLayer;
    auto* rb = object->AddComponent<Rigidbody>();
    rb->mass = def.mass;
    auto* missile = object->AddComponent<Missile>();
    missile->rb = rb;
    // Copies only the MissileDef part; radius, mass and the layer mask are set separately.
    static_cast<MissileDef&>(*missile) = def;
    missile->damageLayers = damageLayers;
    missile->MissileTransform = GameObject::Create("MissileBody", object->transform())->transform();
    return missile;
  };
}

PlaneTemplate MakePlaneTemplate(const AirstrikeDef::Plane& def, MissileTemplate missile) {
  return [def, missile] {
    GameObject* object = GameObject::Create("AirstrikePlane");
    object->layer = EffectsBuilder::kProjectileLayer;
    const Vector3 body = def.bodySize;
    AddPart(object, Vector3::zero, body);
    AddPart(object, Vector3(0, 0, body.z * 0.05f), Vector3(def.wingSpan, body.y * 0.2f, body.z * 0.25f));
    // With a body 20 long, this box sits 8.4 behind the middle and is 2.4 deep, so it ends at 9.6,
    // still within the fuselage's half length of 10.
    AddPart(object, Vector3(0, 0, -body.z * 0.42f), Vector3(def.wingSpan * 0.35f, body.y * 0.15f, body.z * 0.12f));
    AddPart(object, Vector3(0, body.y * 0.9f, -body.z * 0.42f), Vector3(body.x * 0.15f, body.y * 1.2f, body.z * 0.12f));
    auto* rb = object->AddComponent<Rigidbody>();
    rb->useGravity = false;
    auto* look = object->AddComponent<Renderer>();
    look->materials = {std::make_shared<Material>(Material{"AirstrikePlane", kPlaneColour})};
    auto* plane = object->AddComponent<PlaneController>();
    plane->missileTemplate = missile;
    static_cast<PlaneDropDef&>(*plane) = def;
    Transform* spawn = GameObject::Create("MissileSpawnPosition", object->transform())->transform();
    spawn->SetLocalPosition(def.missileSpawnOffset);
    plane->_missileSpawnPosition = spawn;
    return plane;
  };
}

}  // namespace

AirstrikeManager* AirstrikeBuilder::Build(const AirstrikeDef& def, GameplayHandler* gameplayHandler, Transform* soldier) {
  auto* manager = GameObject::Create("AirstrikeManager")->AddComponent<AirstrikeManager>();
  static_cast<AirstrikeManagerDef&>(*manager) = def;
  manager->player = soldier;
  manager->gameplayHandler = gameplayHandler;
  // The marker waits with an empty source until the level object hands it the first stop's point.
  GameObject* marker = GameObject::Create("EnemyPos");
  auto* constraint = marker->AddComponent<ParentConstraint>();
  // The list needs this one entry because sourceIndex 0, set below, refers to it.
  constraint->sources = {ConstraintSource{}};
  constraint->constraintActive = false;
  manager->EnemyPos = marker->transform();
  manager->enemyParentConstraint = constraint;
  manager->sourceIndex = 0;
  auto* sound = GameObject::Create("PlanesAudioSource", manager->transform())->AddComponent<AudioSource>();
  sound->playOnAwake = false;
  sound->clip = GameClips::Get(GameClips::kRocketLaunch);
  manager->PlanesAudioSource = sound;
  manager->planeTemplate = MakePlaneTemplate(def.plane, MakeMissileTemplate(def.missile));
  return manager;
}

}  // namespace gv
