#include "enemies/RagdollActivator.hpp"

#include "enemies/EnemyAI.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace gv {

void RagdollActivator::Awake() {
  // While alive the animation drives the skeleton. A body on this object itself (the root's
  // capsule) is not part of the skeleton and keeps its own setting.
  for (const Handle<Rigidbody>& body : ragdollBodies)
    if (body && body->gameObject() != gameObject()) body->isKinematic = true;
}

void RagdollActivator::ActivateRagdoll() {
  activated = true;
  if (animator) animator->SetEnabled(false);
  for (const Handle<Rigidbody>& body : ragdollBodies)
    if (body && body->gameObject() != gameObject()) body->isKinematic = false;
  // Bullets pass through the corpse: its colliders stop touching and answering those layers.
  for (const Handle<Collider>& collider : ragdollColliders)
    if (collider) collider->excludeLayers = layermask;
}

}  // namespace gv
