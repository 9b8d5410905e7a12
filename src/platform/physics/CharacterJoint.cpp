/*
 * Keeps a Bullet cone-twist constraint in step with the bodies it joins. Enabling only registers
 * the joint; EnsureBuilt makes the constraint once both bodies exist, and Release drops it when
 * one goes. The rest frame outlives the constraint, so a rebuild restores the original pose, while
 * a break noticed by NoteBreaks prevents any rebuild.
 */
#include "platform/physics/CharacterJoint.hpp"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace gv {

namespace {

btScalar Radians(float degrees) { return static_cast<btScalar>(degrees * Mathf::Deg2Rad); }

}  // namespace

CharacterJoint::CharacterJoint() = default;

// OnDisable and WorldGone clear `world_`, so a joint already removed is not removed again here.
CharacterJoint::~CharacterJoint() {
  if (world_) world_->RemoveJoint(this);
}

void CharacterJoint::OnEnable() {
  world_ = &World::current().module<PhysicsWorld>();
  world_->AddJoint(this);
}

void CharacterJoint::OnDisable() {
  if (world_) world_->RemoveJoint(this);
  world_ = nullptr;
}

// Can be called repeatedly: it does nothing while built, after a break, or until both bodies are
// there.
void CharacterJoint::EnsureBuilt(PhysicsWorld& world) {
  if (constraint_ || broken_) return;
  Rigidbody* own = GetComponent<Rigidbody>();
  btRigidBody* a = own ? own->body() : nullptr;
  btRigidBody* b = connectedBody ? connectedBody->body() : nullptr;
  if (a == nullptr || b == nullptr) return;
  const btTransform frameA(btQuaternion::getIdentity(), ToBt(anchor));
  // Taken once only; measuring again on a rebuild would make whatever pose the limbs had by then
  // the new rest pose.
  if (!hasFrames_) {
    // The pose of this moment is the joint's rest pose, kept in the connected body's space.
    const btTransform frameB = b->getWorldTransform().inverse() * a->getWorldTransform() * frameA;
    frameBPosition_ = FromBt(frameB.getOrigin());
    frameBRotation_ = FromBt(frameB.getRotation());
    hasFrames_ = true;
  }
  const btTransform frameB(ToBt(frameBRotation_), ToBt(frameBPosition_));
  constraint_ = std::make_unique<btConeTwistConstraint>(*a, *b, frameA, frameB);
  // Remembered so that Release can tell whether a departing body concerns this joint.
  bodyA_ = a;
  bodyB_ = b;
  ApplyLimits();
  world.AddConstraint(constraint_.get(), !enableCollision);
}

void CharacterJoint::ApplyLimits() {
  // The defaults -20 and 70 give 70 degrees either way.
  const float twist = std::max(std::fabs(lowTwistLimit), std::fabs(highTwistLimit));
  // Bullet's cone: span 1 about the frame's z axis, span 2 about its y axis.
  constraint_->setLimit(Radians(swing2Limit), Radians(swing1Limit), Radians(twist), 1.0f, 0.3f,
                        static_cast<btScalar>(std::clamp(1.0f - bounciness, 0.0f, 1.0f)));
  // Force times step time is impulse: a limit of 100 over a step of 0.02 s would give 2.
  const float impulse = std::min(breakForce, breakTorque) * static_cast<float>(Clock::kFixedStep);
  constraint_->setBreakingImpulseThreshold(std::isfinite(impulse) ? impulse : SIMD_INFINITY);
}

void CharacterJoint::Release(const btRigidBody* body) {
  if (!constraint_) return;
  if (body != nullptr && body != bodyA_ && body != bodyB_) return;
  // The world must let go of the constraint before it is destroyed, since it was handed a raw
  // pointer.
  if (world_) world_->RemoveConstraint(constraint_.get());
  constraint_.reset();
  bodyA_ = bodyB_ = nullptr;
}

void CharacterJoint::WorldGone() {
  Release(nullptr);
  world_ = nullptr;
}

void CharacterJoint::NoteBreaks() {
  // Bullet disables a constraint whose impulse passes the threshold; that flag is how a break is
  // recognised.
  if (constraint_ && !constraint_->isEnabled()) {
    broken_ = true;
    Release(nullptr);
  }
}

}  // namespace gv
