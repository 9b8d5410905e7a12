#pragma once

#include <string>
#include <vector>

#include "level/AddDestructionForce.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// The kinds of prop that react to fire: five that break, and the oil barrel that explodes.
enum class PropKind { Barrel, GasCan, Generator, Vase, WoodenBox, OilBarrel };

const char* PropKindName(PropKind kind);

// A pool of effects the props break into ("Explosion", "Fire", "Sparks" looks).
struct PropPoolDef {
  std::string tag;     // what a prop template names in effectTag
  std::string effect;  // the effect object's name: its look in the window
  int size = 4;
  float lifetime = 1;  // seconds a burst's particles live
  bool loop = false;   // burns on until hidden (fire) instead of one burst
};

// One kind's template. Sizes in metres; pieces is the grid the shattering kinds and the oil barrel
// break into (a whole number per axis).
struct PropTemplateDef {
  PropKind kind = PropKind::Barrel;
  Vector3 size = Vector3(0.6f, 0.9f, 0.6f);
  std::string surface = "Metal";  // the look ("Concrete" or "Metal")
  int maxHealth = 100;
  std::string effectTag;          // Barrel, GasCan, Generator: the pool of their break; "" none
  float fireDuration = 5;         // GasCan, seconds
  Vector3 pieces = Vector3(2, 2, 2);
  float explosionForce = 50;      // Vase, WoodenBox 50; OilBarrel 500
  float explosionRadius = 1;      // metres; OilBarrel 5: also its blast's reach
  float upwardModifier = 0.2f;
  float explosionDelay = 2;       // OilBarrel, real seconds
};

// content/props/props.json.
struct PropsDef {
  std::vector<PropPoolDef> pools;
  std::vector<PropTemplateDef> templates;  // one per kind at most

  const PropTemplateDef* Find(PropKind kind) const;
};

// The push each debris piece of a prop gets as it appears (AddDestructionForce's fields).
struct DebrisForceDef {
  AddDestructionForce::Direction forceDirection = AddDestructionForce::Direction::Random;
  float forceStrength = 500;   // newton seconds along the direction
  float upwardModifier = 200;  // newton seconds upward
};

// One prop of an environment.
struct PropPlacementDef {
  PropKind kind = PropKind::Barrel;
  std::string name;
  Vector3 position;  // the centre of its foot, metres
  float yaw = 0;     // degrees
  // OilBarrel only: its hidden pieces get this push when the blast shows them.
  bool hasDebrisForce = false;
  DebrisForceDef debrisForce;
};

}  // namespace gv
