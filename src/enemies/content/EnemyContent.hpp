#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyGrenadeBlast.hpp"
#include "enemies/EnemyHitZoneDamage.hpp"
#include "enemies/EnemyWeaponProfile.hpp"
#include "enemies/EnemyWeaponType.hpp"
#include "enemies/content/EnemyVoicesDef.hpp"
#include "platform/anim/AnimatorControllerDef.hpp"
#include "platform/graphics/Material.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// One body part of the enemy: a hit zone with its damage, its collider (also its ragdoll body)
// and the joint that ties it to its parent part.
// Its zone and the health points a hit costs are EnemyHitDetection's fields.
struct EnemyBodyPartDef : EnemyHitZoneDamage {
  enum class Shape { Capsule, Box };

  std::string name;  // the part's object, e.g. "LeftForearm"
  Shape shape = Shape::Capsule;
  Vector3 center;                  // metres, the enemy's local frame (feet at 0, +Z forward)
  float radius = 0.1f;             // metres, capsule
  float height = 0.4f;             // metres, capsule, end to end
  int direction = 1;               // capsule axis: 0 X, 1 Y, 2 Z
  Vector3 size{0.3f, 0.3f, 0.3f};  // metres, box, full edges
  // The joint to the parent part; the root part (the body) has none. Limits default to
  // RagdollJointConfigurator's.
  std::string parent;
  float swingLimit = 30;  // degrees
  float twistLimit = 20;  // degrees, either way
};

// An enemy weapon object of one kind with its profile (EnemyWeaponBase's and EnemyShotgun's fields;
// pellets matter to the shotgun only).
struct EnemyWeaponDef : EnemyWeaponProfile, EnemyShotgunProfile {
  EnemyWeaponType kind = EnemyWeaponType::EnemyAssaultRifle;
  std::string fireSound;         // a clip of the clip library
  std::string reloadSound;
  Vector3 position;   // metres, the weapon object in the enemy's frame (the right hand)
  Vector3 firePoint;  // metres, the muzzle relative to the weapon object
};

// A piece of gear: its object's material and, for the helmet, the loose body it becomes.
struct EnemyGearPieceDef {
  Material material;
  Vector3 center;                     // metres, enemy frame
  Vector3 size{0.26f, 0.18f, 0.28f};  // metres, box of the loose body
  float mass = 1;                     // kilograms
};

struct EnemyGearDef {
  std::vector<Material> bodyMaterials;  // texture variants 0..2
  std::vector<Material> vestMaterials;  // same index as the body's
  EnemyGearPieceDef helmet, mask;
  float helmetForceMin = 3, helmetForceMax = 6;  // impulse, newton seconds
  float WeaponForceMin = 3, WeaponForceMax = 6;
};

struct EnemyRagdollDef {
  float totalMass = 60;  // kilograms, shared among the body parts
  float drag = 1;
  float angularDrag = 2;
  uint32_t excludedLayers = 0;  // what the corpse's colliders stop touching and answering
};

struct EnemyBulletDef {
  float speed = 20;    // metres per second
  float lifeTime = 5;  // seconds
  int poolSize = 20;
  uint32_t hitMask = 0;  // layers it strikes; never the enemy layers
};

// The grenade an enemy lobs, and its blast (EnemyGrenadeBlast: EnemyGrenade's fields).
struct EnemyGrenadeDef : EnemyGrenadeBlast {
  // Whether the template's enemies throw at all: off, no enemy decides a throw, whatever its
  // record's canThrowGrenade says.
  bool enabled = true;
  float radius = 0.08f;  // metres, the ball the grenade flies and bounces as
  float mass = 0.4f;     // kilograms
  Material material{"EnemyGrenade", {0.2f, 0.24f, 0.16f, 1}};
  float explosionLifetime = 1.4f;  // seconds the blast's look stays
};

// The navigation agent. Radius and height describe the walker the navigation mesh is built for;
// the agent itself has no such fields, so they are checked and documented only.
struct EnemyAgentDef {
  float radius = 0.35f;           // metres
  float height = 1.8f;            // metres
  float speed = 3;                // metres per second
  float angularSpeed = 360;       // degrees per second
  float acceleration = 8;         // metres per second squared
  float stoppingDistance = 0.2f;  // metres
};

// content/enemies/enemy.json and content/animators/enemy.json: everything the enemy builder reads.
struct EnemyContent {
  // Physics layers of an enemy. Hit zones sit on kHitZoneLayer; the dropped weapon and the
  // knocked-off helmet on kLooseGearLayer. Enemy bullets never strike either.
  static constexpr int kHitZoneLayer = 10;
  static constexpr int kLooseGearLayer = 11;
  static constexpr uint32_t kEnemyLayers = (1u << kHitZoneLayer) | (1u << kLooseGearLayer);

  float maxHealth = 100;
  int HitLayerIndex = 2;          // animation layer of the hit reaction
  float walkSpeed = 3;            // metres per second
  float runSpeed = 3;             // metres per second
  float rotationSpeed = 3;        // the patrol's turning factor
  float gravityGrenade = -9.81f;  // metres per second squared, signed: the throw formula needs it
  std::vector<EnemyBodyPartDef> bodyParts;
  EnemyRagdollDef ragdoll;
  std::vector<EnemyWeaponDef> weapons;
  std::vector<EnemyWeaponType> availableWeapons;  // the kinds the template carries
  EnemyGearDef gear;
  EnemyBulletDef bullet;
  EnemyGrenadeDef grenade;
  EnemyAgentDef agent;
  Vector3 headPosition{0, 1.65f, 0};                      // metres: where hit texts appear
  Vector3 indicatorAnchor{0, 2.2f, 0};                    // metres: the HUD marker, over the head
  std::shared_ptr<const AnimatorControllerDef> animator;  // content/animators/enemy.json
  EnemyVoicesDef voices;                                  // content/enemies/voices.json
};

}  // namespace gv
