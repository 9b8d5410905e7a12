#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class Animator;
class Collider;
class EnemyAI;
class Rigidbody;

// The enemy's skeleton of bodies: kinematic while the animation drives it, loose at death, when
// its colliders stop answering the layers of `layermask` so that bullets pass through the corpse.
class RagdollActivator : public Behaviour {
 public:
  std::vector<Handle<Rigidbody>> ragdollBodies;
  std::vector<Handle<Collider>> ragdollColliders;
  Handle<Animator> animator;
  Handle<EnemyAI> enemyAI;
  uint32_t layermask = 0;
  bool activated = false;

  void ActivateRagdoll();

 protected:
  void Awake() override;  // every body but one on this object becomes kinematic
};

}  // namespace gv
