#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Handle.hpp"
#include "platform/core/World.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/RaycastHit.hpp"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btTypedConstraint;

namespace gv {

class CharacterJoint;
class Rigidbody;
class Collider;

// What a query looks for: the layers it sees and whether triggers count.
struct QueryFilter {
  uint32_t layerMask = ~0u;
  bool hitTriggers = false;
  // True when `collider` answers this query: its layer is in the mask, it is no trigger (unless
  // asked) and it excludes none of the layers the query looks for.
  bool Accepts(const Collider& collider) const;
};

// The Bullet world of the game's World: the colliders that are active and enabled, stepped once
// per fixed step (0.02 s) after FixedUpdate. Before a step it takes the game's changes to
// Transforms and fields; after it, bodies place their Transforms and contacts are delivered.
class PhysicsWorld final : public WorldModule {
 public:
  static constexpr float kMaxRayDistance = 100000.0f;  // metres: what an endless ray reaches

  PhysicsWorld();
  ~PhysicsWorld() override;

  // The game moves objects in Update and the frame's start: queries of the next phase see it.
  // The hand-over after Update and at the frame's start waits for the first query or the step,
  // whichever comes first: most frames query nothing before their step, so a pass over every
  // collider is saved.
  void OnFrameStart() override { syncPending_ = true; }
  void OnFixedStep() override;
  void OnUpdate() override { syncPending_ = true; }

  // [SECTION] Settings
  Vector3 gravity() const { return gravity_; }
  void SetGravity(const Vector3& g);
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  bool LayersCollide(int layerA, int layerB) const;

  // [SECTION] Queries
  // Hands the game's moves of Transforms and changes of collider fields to Bullet. The module does
  // this at the frame's start, before each step and after Update (at the first query after it); a
  // query made right after moving an object in the same phase sees the move only after this call.
  void SyncTransforms() { Sync(false); }
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
               const QueryFilter& filter);
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     const QueryFilter& filter);
  std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, const QueryFilter& filter);

  // [SECTION] Internal: colliders register while active and enabled
  void Add(Collider* collider);
  void Remove(Collider* collider);
  void Rebuild(Collider* collider);
  size_t colliderCount() const { return colliders_.size(); }
  // Joints register while active and enabled; their constraints are built before each step and
  // dropped before a body they join is rebuilt or removed.
  void AddJoint(CharacterJoint* joint);
  void RemoveJoint(CharacterJoint* joint);
  void AddConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenBodies);
  void RemoveConstraint(btTypedConstraint* constraint);
  int bulletObjectCount() const;

 private:
  struct Contact {
    Handle<Collider> a, b;
    Vector3 point, normalOnB;
    // The same colliders, for the step's bookkeeping: a collider that leaves the world takes its
    // entries with it, so these stay valid while the entry is kept.
    Collider* colliderA = nullptr;
    Collider* colliderB = nullptr;
  };
  using PairKey = std::pair<uint64_t, uint64_t>;

  // The hand-over; before a step it also gives bodies their Rigidbody's settings, which only the
  // step reads.
  void Sync(bool beforeStep);
  void SyncIfPending() {
    if (syncPending_) Sync(false);
  }
  void Build(Collider* c);
  void Unbuild(Collider* c);
  void Place(Collider* c);
  // `rb` is the collider's attached Rigidbody (null for none): finding it costs a search of the
  // object's components, which the per-frame sync does once per collider.
  void ApplyBodySettings(Collider* c, Rigidbody* rb);
  void WriteBackBodies();
  // The colliders built as rigid bodies (kinematic ones too), in registration order.
  const std::vector<Collider*>& Bodies();
  void DispatchContacts();
  bool RestedThroughStep(const Collider* c) const;
  void Deliver(const Contact& contact, bool enter);
  bool PlacedMoved(const Collider* c) const;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<btOverlapFilterCallback> filter_;

  std::vector<Collider*> colliders_;   // registration order
  std::vector<Collider*> bodies_;      // of them, the rigid bodies, made again after a build or removal
  bool bodiesChanged_ = false;
  std::vector<CharacterJoint*> joints_;
  std::array<uint32_t, 32> collides_;  // bit b of row a: layers a and b touch
  bool layersChanged_ = false;
  bool syncPending_ = false;  // Update has run since the last hand-over
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  // Sorted by the colliders' serials, one entry a pair: a fixed delivery order.
  std::vector<std::pair<PairKey, Contact>> touching_;
  uint64_t dispatches_ = 0;  // contact passes done
  std::vector<std::pair<PairKey, Contact>> freshPairs_;  // the contact pass's list, kept for its room
};

}  // namespace gv
