/*
 * Assembles a complete enemy from a content record: a root with the randomiser, and below it one
 * body object that carries the controller, health, ragdoll, gear and weapons. The tree is built
 * under an inactive root, so fields and cross-links are filled in before the components wake. The
 * build order matters, because later steps use what earlier ones stored: the ragdoll needs the
 * controller's animator and the health, and the joints need the finished body parts. The template
 * and the bullet pool keep copies of their records, so they do not depend on the caller's data.
 */
#include "enemies/EnemyBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "enemies/EnemyAI.hpp"
#include "enemies/EnemyAssaultRifle.hpp"
#include "enemies/EnemyBullet.hpp"
#include "enemies/EnemyGrenadeBuilder.hpp"
#include "enemies/EnemyBulletPool.hpp"
#include "enemies/EnemyHealth.hpp"
#include "enemies/EnemyHitDetection.hpp"
#include "enemies/EnemyRandomizer.hpp"
#include "enemies/EnemyShotgun.hpp"
#include "enemies/EnemySniper.hpp"
#include "enemies/EnemySounds.hpp"
#include "enemies/EnemyTauntManager.hpp"
#include "enemies/EnemyVoiceBuilder.hpp"
#include "enemies/RagdollActivator.hpp"
#include "enemies/RagdollJointConfigurator.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/graphics/Graphics.hpp"
#include "platform/nav/NavMeshAgent.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "sounds/GameClips.hpp"

namespace gv {
namespace {

const char* const kEnemyTag = "Enemy";
const Vector3 kWeaponBox(0.08f, 0.2f, 0.8f);   // metres: the dropped weapon's collider
const Vector3 kGrenadeHand(0.2f, 1.5f, 0.2f);  // metres, enemy frame: the throwing hand
constexpr ParticleEmission kMuzzleFlash = ParticleEmission::Burst(6, 0.08f);  // particles a shot; seconds

// A carried piece of gear (the weapon, the helmet): a trigger until it is knocked off, so that
// shots pass it and strike the hit zone behind (a solid helmet would take every head shot).
void AddGearCollider(GameObject* object, const Vector3& size) {
  auto* box = object->AddComponent<BoxCollider>();
  box->size = size;
  box->isTrigger = true;
}

// The position is local to the parent. Passing false for `active` lets the caller add and
// configure components before they wake.
GameObject* Child(const char* name, GameObject* parent, const Vector3& at = Vector3::zero,
                  bool active = true) {
  GameObject* child = GameObject::Create(name, parent->transform(), active);
  child->transform()->SetLocalPosition(at);
  return child;
}

// Copies the material, so a renderer can keep it after the content record has gone.
std::shared_ptr<const Material> Share(const Material& m) { return std::make_shared<const Material>(m); }

// The collider stays solid, unlike the gear's triggers, because it is what shots strike and what
// the corpse lands on.
Collider* AddCollider(GameObject* object, const EnemyBodyPartDef& part) {
  if (part.shape == EnemyBodyPartDef::Shape::Box) {
    auto* box = object->AddComponent<BoxCollider>();
    box->size = part.size;
    return box;
  }
  auto* capsule = object->AddComponent<CapsuleCollider>();
  capsule->radius = part.radius;
  capsule->height = part.height;
  capsule->direction = part.direction;
  return capsule;
}

// A hit zone, which is also a body of the ragdoll: kinematic while the animation drives it.
void AddBodyPart(const EnemyContent& c, const EnemyBodyPartDef& part, GameObject* body, EnemyHealth* health,
                 RagdollActivator* ragdoll) {
  // The object's name is also its key: AddJoints and ApplyPartLimits find the part again by it, so
  // names must be unique within a body.
  GameObject* object = Child(part.name.c_str(), body, part.center);
  object->tag = kEnemyTag;
  object->layer = EnemyContent::kHitZoneLayer;
  Collider* collider = AddCollider(object, part);
  auto* rb = object->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  // An even share to start with: 70 kg over 10 parts gives 7 kg each. The list cannot be empty
  // here, since `part` comes from it.
  rb->mass = c.ragdoll.totalMass / static_cast<float>(c.bodyParts.size());
  rb->drag = c.ragdoll.drag;
  rb->angularDrag = c.ragdoll.angularDrag;
  auto* zone = object->AddComponent<EnemyHitDetection>();
  // Assigns only the damage base of the component, leaving its links to be set below.
  static_cast<EnemyHitZoneDamage&>(*zone) = part;
  zone->enemyHealth = health;
  zone->rigidbody = rb;
  // Bodies and colliders are appended in pairs, so the same index in both lists means the same
  // part.
  ragdoll->ragdollBodies.push_back(rb);
  ragdoll->ragdollColliders.push_back(collider);
}

// The assault rifle is created after the switch, so a kind outside the enum's cases also yields a
// weapon and the result is never null. Only the shotgun has a profile of its own; the fields
// common to the kinds are copied by AddWeapon.
EnemyWeaponBase* AddWeaponKind(GameObject* object, const EnemyWeaponDef& def) {
  switch (def.kind) {
    case EnemyWeaponType::EnemyShotgun: {
      auto* shotgun = object->AddComponent<EnemyShotgun>();
      static_cast<EnemyShotgunProfile&>(*shotgun) = def;
      return shotgun;
    }
    case EnemyWeaponType::EnemySniper:
      return object->AddComponent<EnemySniper>();
    case EnemyWeaponType::EnemyAssaultRifle:
      break;
  }
  return object->AddComponent<EnemyAssaultRifle>();
}

// A weapon object, inactive until the controller picks it; its body drops at death.
EnemyWeaponBase* AddWeapon(const EnemyWeaponDef& def, GameObject* body, EnemyAI* ai) {
  GameObject* object = Child(EnemyWeaponTypeName(def.kind), body, def.position, false);
  object->layer = EnemyContent::kLooseGearLayer;
  EnemyWeaponBase* w = AddWeaponKind(object, def);
  w->enemyweaponType = def.kind;
  static_cast<EnemyWeaponProfile&>(*w) = def;
  w->enemyAI = ai;
  w->fireSound = GameClips::Get(def.fireSound);
  w->reloadSound = GameClips::Get(def.reloadSound);
  GameObject* firePoint = Child("FirePoint", object, def.firePoint);
  w->firePoint = firePoint->transform();
  // Made inactive, so that it does not wake with the default emission, which plays at once and
  // loops: a flash that hung at every enemy's gun.
  GameObject* flash = Child("MuzzleFlash", firePoint, Vector3::zero, false);
  w->muzzleFlash = flash->AddComponent<ParticleSystem>();
  w->muzzleFlash->emission = kMuzzleFlash;
  flash->SetActive(true);
  // Several sources hold the same clip, so a new shot need not cut off the one before it. They
  // must not play on waking, or picking the weapon would sound a shot.
  for (int i = 0; i < def.shootPoolSize; ++i) {
    auto* voice = Child("FireVoice", object)->AddComponent<AudioSource>();
    voice->playOnAwake = false;
    voice->clip = w->fireSound;
    w->shootPool.push_back(voice);
  }
  w->audioSource = Child("ReloadSound", object)->AddComponent<AudioSource>();
  w->audioSource->playOnAwake = false;
  AddGearCollider(object, kWeaponBox);
  auto* rb = object->AddComponent<Rigidbody>();
  // Kinematic, so the weapon follows the body instead of falling out of its hands. The controller
  // passes this body to the randomiser when it picks the weapon.
  rb->isKinematic = true;
  w->weaponRigidbody = rb;
  return w;
}

// The list follows availableWeapons, and the first definition of a kind wins; a kind without one
// is skipped. A kind listed twice is built twice, and since the controller draws evenly from the
// list, rifle, rifle, sniper gives the rifle two chances in three.
void AddWeapons(const EnemyContent& c, GameObject* body, EnemyAI* ai) {
  for (EnemyWeaponType kind : c.availableWeapons)
    for (const EnemyWeaponDef& def : c.weapons)
      if (def.kind == kind) {
        ai->availableWeapons.push_back(AddWeapon(def, body, ai));
        break;
      }
}

// The looks: the body's renderer with its three variants, and the gear pieces, hidden until the
// randomiser applies the enemy record.
void AddGear(const EnemyGearDef& gear, GameObject* body, EnemyRandomizer* r) {
  r->bodyRenderer = Child("Model", body)->AddComponent<Renderer>();
  for (const Material& m : gear.bodyMaterials) r->bodyMaterials.push_back(Share(m));
  // The first variant is a default, so the model has a material before the randomiser has chosen.
  if (!r->bodyMaterials.empty()) r->bodyRenderer->materials = {r->bodyMaterials.front()};
  GameObject* vest = Child("Vest", body, Vector3::zero, false);
  r->vest = vest;
  r->VestRenderer = vest->AddComponent<Renderer>();
  for (const Material& m : gear.vestMaterials) r->VestMaterial.push_back(Share(m));
  if (!r->VestMaterial.empty()) r->VestRenderer->materials = {r->VestMaterial.front()};
  GameObject* mask = Child("Mask", body, gear.mask.center, false);
  mask->AddComponent<Renderer>()->materials = {Share(gear.mask.material)};
  r->mask = mask;
  GameObject* helmet = Child("Helmet", body, gear.helmet.center, false);
  helmet->layer = EnemyContent::kLooseGearLayer;
  helmet->AddComponent<Renderer>()->materials = {Share(gear.helmet.material)};
  AddGearCollider(helmet, gear.helmet.size);
  auto* rb = helmet->AddComponent<Rigidbody>();
  // Kinematic until it is knocked off; otherwise gravity would pull the helmet from the head.
  rb->isKinematic = true;
  rb->mass = gear.helmet.mass;
  r->helmet = helmet;
  r->detachableHelmet = rb;
  r->helmetForceMin = gear.helmetForceMin;
  r->helmetForceMax = gear.helmetForceMax;
  r->WeaponForceMin = gear.WeaponForceMin;
  r->WeaponForceMax = gear.WeaponForceMax;
}

// Runs first among the body's builders, because the health, the ragdoll and the weapons all take
// the controller it returns.
EnemyAI* AddController(const EnemyContent& c, GameObject* body) {
  auto* ai = body->AddComponent<EnemyAI>();
  ai->walkSpeed = c.walkSpeed;
  ai->runSpeed = c.runSpeed;
  ai->rotationSpeed = c.rotationSpeed;
  ai->gravityGrenade = c.gravityGrenade;
  auto* agent = body->AddComponent<NavMeshAgent>();
  // This is the agent's starting speed; the first alert replaces it with the controller's
  // runSpeed.
  agent->speed = c.agent.speed;
  agent->angularSpeed = c.agent.angularSpeed;
  agent->acceleration = c.agent.acceleration;
  agent->stoppingDistance = c.agent.stoppingDistance;
  ai->navMeshAgent = agent;
  auto* animator = body->AddComponent<Animator>();
  if (c.animator) animator->SetController(c.animator);
  ai->animator = animator;
  ai->enemySounds = body->AddComponent<EnemySounds>();
  ai->tauntManager = body->AddComponent<EnemyTauntManager>();
  ai->tauntManager->enemyAI = ai;
  ai->enemySounds->enemyAI = ai;
  EnemyVoiceBuilder::Wire(c.voices, body, ai->enemySounds, ai->tauntManager);
  ai->GrenadeSpawnPoint = Child("GrenadeSpawnPoint", body, kGrenadeHand)->transform();
  ai->grenadePrefab = MakeEnemyGrenadeTemplate(c.grenade);
  ai->grenadesEnabled = c.grenade.enabled;
  return ai;
}

EnemyHealth* AddHealth(const EnemyContent& c, GameObject* body, EnemyAI* ai) {
  auto* health = body->AddComponent<EnemyHealth>();
  // Starts at full health. The maximum has to be set as well, because the controller decides on
  // grenades by comparing health with half of it.
  health->maxHealth = health->health = c.maxHealth;
  health->HitLayerIndex = c.HitLayerIndex;
  health->enemyAI = ai;
  health->enemyHead = Child("EnemyHead", body, c.headPosition)->transform();
  ai->enemyHealth = health;
  return health;
}

// Where a part hangs on its parent, in the part's space: the end of its capsule (or the face of its
// box) that points at the parent part's centre.
Vector3 JointAnchor(const EnemyBodyPartDef& part, const EnemyBodyPartDef& parent) {
  // Both centres are in the body's space and parts are created without a rotation of their own, so
  // the difference can be used directly as a direction in the part's space.
  const Vector3 towards = parent.center - part.center;
  int axis = part.direction;
  Vector3 half{0, 0, 0};
  if (part.shape == EnemyBodyPartDef::Shape::Box) {
    const float ax = std::fabs(towards.x), ay = std::fabs(towards.y), az = std::fabs(towards.z);
    // A box hangs by the face on the axis where the parent is farthest; ties go to x, then y. For
    // size (0.4, 0.6, 0.2) and a parent at (0.1, 0.5, 0) from it, the axis is y and the anchor (0,
    // 0.3, 0).
    axis = ax >= ay && ax >= az ? 0 : (ay >= az ? 1 : 2);
    half = part.size * 0.5f;
  } else {
    half = Vector3{1, 1, 1} * (part.height * 0.5f);
  }
  Vector3 anchor{0, 0, 0};
  // A capsule 0.5 m high along y, with its parent below, gets (0, -0.25, 0). A difference of zero
  // counts as the positive side.
  const float side = (axis == 0 ? towards.x : axis == 1 ? towards.y : towards.z) < 0 ? -1.0f : 1.0f;
  if (axis == 0) anchor.x = side * half.x;
  if (axis == 1) anchor.y = side * half.y;
  if (axis == 2) anchor.z = side * half.z;
  return anchor;
}

// The joints that hold the corpse together: each part with a parent hangs on that part's body.
// Without them every part of a corpse falls and rolls on its own.
void AddJoints(const EnemyContent& c, GameObject* body) {
  // Needs all the parts in place, since a parent may come later in the list than its child. A part
  // without a parent is a root of the ragdoll and gets no joint.
  for (const EnemyBodyPartDef& part : c.bodyParts) {
    if (part.parent.empty()) continue;
    const auto parent = std::find_if(c.bodyParts.begin(), c.bodyParts.end(),
                                     [&](const EnemyBodyPartDef& p) { return p.name == part.parent; });
    Transform* own = body->transform()->Find(part.name);
    Transform* other = body->transform()->Find(part.parent);
    if (parent == c.bodyParts.end() || !own || !other) continue;  // the content check names these
    auto* joint = own->gameObject()->AddComponent<CharacterJoint>();
    joint->connectedBody = other->gameObject()->GetComponent<Rigidbody>();
    joint->anchor = JointAnchor(part, *parent);
  }
}

// Each part's own limits, over the configurator's shared ones.
void ApplyPartLimits(const EnemyContent& c, GameObject* body) {
  for (const EnemyBodyPartDef& part : c.bodyParts) {
    Transform* own = body->transform()->Find(part.name);
    CharacterJoint* joint = own ? own->gameObject()->GetComponent<CharacterJoint>() : nullptr;
    if (!joint) continue;
    // The twist range is symmetric: a limit of 20 allows -20 to 20 degrees. One swing limit serves
    // both swing axes.
    joint->lowTwistLimit = -part.twistLimit;
    joint->highTwistLimit = part.twistLimit;
    joint->swing1Limit = joint->swing2Limit = part.swingLimit;
  }
}

RagdollActivator* AddRagdoll(const EnemyContent& c, GameObject* body, EnemyAI* ai, EnemyHealth* health) {
  auto* ragdoll = body->AddComponent<RagdollActivator>();
  ragdoll->animator = ai->animator;
  ragdoll->enemyAI = ai;
  ragdoll->layermask = c.ragdoll.excludedLayers;
  health->ragdollActivator = ragdoll;
  // The order is fixed: parts, then joints between them, then the shared settings, then the limits
  // of single parts. Run earlier, ApplyPartLimits would find no joints or have its values
  // overwritten.
  for (const EnemyBodyPartDef& part : c.bodyParts) AddBodyPart(c, part, body, health, ragdoll);
  AddJoints(c, body);
  // The mass shares and the joints' shared settings are the configurator's; it runs once, at build.
  auto* joints = body->AddComponent<RagdollJointConfigurator>();
  joints->totalMass = c.ragdoll.totalMass;
  joints->ConfigureJoints();
  ApplyPartLimits(c, body);
  return ragdoll;
}

}  // namespace

EnemyRandomizer* BuildEnemy(const EnemyContent& content, Transform* parent) {
  // Stays inactive on return. The caller activates it when the enemy should appear, and only then
  // does the controller pick a weapon and enter its first state.
  GameObject* root = GameObject::Create("Enemy", parent, false);
  root->tag = kEnemyTag;
  auto* randomizer = root->AddComponent<EnemyRandomizer>();
  GameObject* body = Child("EnemyAI", root);
  EnemyAI* ai = AddController(content, body);
  EnemyHealth* health = AddHealth(content, body, ai);
  AddRagdoll(content, body, ai, health);
  AddGear(content.gear, body, randomizer);
  AddWeapons(content, body, ai);
  Child("IndicatorAnchor", body, content.indicatorAnchor);
  randomizer->enemyAI = ai;
  randomizer->enemyHealth = health;
  ai->enemyRandomizer = randomizer;
  return randomizer;
}

EnemyTemplate MakeEnemyTemplate(const EnemyContent& content) {
  // The content is copied once and shared by all copies of the template, so later changes to the
  // caller's record do not reach enemies built from it.
  auto shared = std::make_shared<const EnemyContent>(content);
  return [shared](Transform* parent) { return BuildEnemy(*shared, parent); };
}

void SetUpEnemyBulletPool(const EnemyBulletDef& bullet, EnemyBulletPool& pool) {
  pool.poolSize = bullet.poolSize;
  // Captures the bullet record by value, because the pool may call this long after the set-up has
  // returned. Bullets are made inactive, so their speed, lifetime and mask are in place before
  // they first wake.
  pool.bulletPrefab = [bullet](Transform* parent) {
    auto* b = GameObject::Create("EnemyBullet", parent, false)->AddComponent<EnemyBullet>();
    b->speed = bullet.speed;
    b->lifeTime = bullet.lifeTime;
    b->hitMask = bullet.hitMask;
    return b;
  };
}

}  // namespace gv
