#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Behaviour.hpp"
#include "platform/math/Math.hpp"

class btCollisionObject;
class btCollisionShape;

namespace gv {

class PhysicsWorld;
class Rigidbody;

// The shape of an object for physics: it takes part while active and enabled, follows its
// object's Transform (a static collider moves when the game moves its object) and, with a
// Rigidbody on the same object, is simulated as that body.
class Collider : public Behaviour {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;          // reports overlaps, never pushes
  uint32_t excludeLayers = 0;      // layers this collider neither touches nor answers queries for
  Vector3 center = Vector3::zero;  // metres, in the object's local space

  // The enabled Rigidbody on this object, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The point of the collider nearest to `position` (world metres); `position` itself when it
  // lies inside.
  Vector3 ClosestPoint(const Vector3& position) const;
  // Builds the shape again after a change of its size fields.
  void Rebuild();

  // [SECTION] Internal: used by the physics module
  uint64_t serial() const { return serial_; }
  btCollisionObject* bulletObject() const { return object_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The size fields of the shape: a change of any of them builds the shape again.
  using ShapeParams = std::array<float, 4>;
  virtual ShapeParams shapeParams() const = 0;
  // A new shape with the object's scale `scale` baked into its sizes.
  virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) const = 0;
  // The point of the shape nearest to `local`, both relative to the shape's centre and in metres
  // of the world (scale applied), axes of the object.
  virtual Vector3 ClosestPointLocal(const Vector3& local, const Vector3& scale) const = 0;

 private:
  friend class PhysicsWorld;
  uint64_t serial_;
  PhysicsWorld* physics_ = nullptr;  // set while registered
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionShape> wrapper_;  // compound holding shape_ at `center`, if off-centre
  std::unique_ptr<btCollisionObject> object_;
  // What the Bullet object was last built or placed with, to notice the game's changes.
  Vector3 builtScale_ = Vector3::one;
  Vector3 builtCenter_ = Vector3::zero;
  ShapeParams builtParams_{};
  Vector3 placedPosition_ = Vector3::zero;
  Quaternion placedRotation_ = Quaternion::identity;
  uint64_t placedStamp_ = 0;  // the Transform's world change stamp when placed or last compared
  // The object's Rigidbody as last looked up, valid while the object's components version stays:
  // the physics step asks for it several times a frame for every collider.
  mutable Rigidbody* cachedRigidbody_ = nullptr;
  mutable uint64_t cachedRigidbodyVersion_ = 0;
  int builtLayer_ = 0;
  uint32_t builtExclude_ = 0;
  bool builtTrigger_ = false;
  // What kind of Bullet object was built, kept here so the frame's checks need not visit it.
  bool builtBody_ = false;
  bool builtKinematic_ = false;
  bool meshShape_ = false;  // a MeshCollider: never a body, whatever the object holds
  // The Rigidbody fields the body was last given, so that unchanged ones are not set again.
  struct BodySettings {
    float drag, angularDrag, mass, sleepLinearSpeed, sleepAngularSpeed;
    bool useGravity;
    Vector3 gravity;
    bool operator==(const BodySettings& o) const {
      return drag == o.drag && angularDrag == o.angularDrag && mass == o.mass &&
             sleepLinearSpeed == o.sleepLinearSpeed && sleepAngularSpeed == o.sleepAngularSpeed &&
             useGravity == o.useGravity && gravity == o.gravity;
    }
  };
  std::optional<BodySettings> appliedSettings_;
  bool awakeAtWriteBack_ = true;  // the body was awake when last written back to the Transform
  // Asleep after the last step and the one before: Bullet did not touch its contacts in the last step.
  bool restedThroughStep_ = false;
  uint64_t pairsResetAt_ = 0;  // the world's contact passes done when its Bullet pairs were last made anew
};

}  // namespace gv
