#pragma once

#include <limits>
#include <memory>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

class btConeTwistConstraint;
class btRigidBody;

namespace gv {

class PhysicsWorld;
class Rigidbody;

// A ball joint with limits between the body of its object and `connectedBody`, as a ragdoll's
// limbs hang together: the limb twists about its local x axis and swings about y and z within
// cones. The joint holds the pose the two bodies have when it is first built. Bullet's cone-twist
// constraint underneath takes one twist range either way, so the wider of the two twist limits
// is used on both sides.
class CharacterJoint : public Behaviour {
 public:
  Handle<Rigidbody> connectedBody;
  Vector3 anchor = Vector3::zero;  // metres, in this object's space
  float lowTwistLimit = -20;       // degrees
  float highTwistLimit = 70;       // degrees
  float swing1Limit = 40;          // degrees, about local y
  float swing2Limit = 40;          // degrees, about local z
  float bounciness = 0;            // 0..1 at the limits
  float contactDistance = 0;       // degrees before a limit where it starts to act; kept as authored
  // Newtons and newton metres beyond which the joint breaks; infinity never breaks. Bullet checks
  // the impulse of a step, so both are turned into one impulse threshold (the smaller of the two).
  float breakForce = std::numeric_limits<float>::infinity();
  float breakTorque = std::numeric_limits<float>::infinity();
  bool enableCollision = false;      // false: the two bodies do not collide with each other
  bool enablePreprocessing = true;   // kept as authored; Bullet's solver always warm-starts

  CharacterJoint();
  ~CharacterJoint() override;

  bool built() const { return constraint_ != nullptr; }
  bool broken() const { return broken_; }

  // [SECTION] Internal: the physics module
  // Builds the constraint once both bodies exist in `world` (before each step).
  void EnsureBuilt(PhysicsWorld& world);
  // Drops the constraint before `body` goes away (null: whatever it joins); it is built again
  // on the next step.
  void Release(const btRigidBody* body);
  void NoteBreaks();
  void WorldGone();  // the physics world closes before the joint

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyLimits();
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<btConeTwistConstraint> constraint_;
  btRigidBody* bodyA_ = nullptr;
  btRigidBody* bodyB_ = nullptr;
  bool hasFrames_ = false;
  Vector3 frameBPosition_;       // the joint's place in the connected body's space, from the first build
  Quaternion frameBRotation_;
  bool broken_ = false;
};

}  // namespace gv
