#pragma once

#include <vector>

#include "level/BreakableObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class Collider;
class Rigidbody;

// A breakable prop made of pieces held kinematic in its shape: breaking drops its own collider,
// lets the pieces fly apart from a blast, plays the break sound and removes the prop 3 s later.
// The kinds differ in where the blast comes from and whether the pieces spin.
class ShatteringProp : public BreakableObject {
 public:
  static constexpr float kRemoveAfter = 3;  // seconds of game time

  std::vector<Handle<Rigidbody>> shatteredParts;
  Handle<Collider> mainCollider;
  float explosionForce = 50;
  float explosionRadius = 1;  // metres
  float upwardModifier = 0.2f;

  void Break() override;
  // Fills shatteredParts with every rigid body below the prop, hidden ones included.
  void CollectRigidbodies();

 protected:
  void Awake() override;
  // Where the blast on the pieces comes from, and whether each piece also gets a spin.
  virtual Vector3 BlastCentre() const = 0;
  virtual bool Spins() const = 0;
};

}  // namespace gv
