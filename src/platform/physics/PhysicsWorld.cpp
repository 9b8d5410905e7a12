#include "platform/physics/PhysicsWorld.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Assert.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BulletMath.hpp"
#include "platform/physics/CharacterJoint.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/ICollisionListener.hpp"
#include "platform/physics/MeshCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SleepAwareDynamicsWorld.hpp"

namespace gv {

namespace {

Collider* ColliderOf(const btCollisionObject* o) {
  return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

bool IsMoving(const btCollisionObject* o) { return !o->isStaticOrKinematicObject(); }

bool KinematicInTrigger(const btCollisionObject* o0, const Collider* c0, const btCollisionObject* o1,
                        const Collider* c1) {
  return (c0->isTrigger || c1->isTrigger) && (o0->isKinematicObject() || o1->isKinematicObject());
}

// Decides which pairs of colliders Bullet looks at: at least one moving body, layers that touch,
// no excluded layer on either side. Query objects have no collider and pass.
class LayerFilter final : public btOverlapFilterCallback {
 public:
  explicit LayerFilter(const PhysicsWorld& physics) : physics_(physics) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    Collider* c0 = ColliderOf(o0);
    Collider* c1 = ColliderOf(o1);
    if (!c0 || !c1) return true;
    // Two bodies that never move need no contact, unless one is a trigger a kinematic body (a
    // character the game moves) walks into.
    if (!IsMoving(o0) && !IsMoving(o1) && !KinematicInTrigger(o0, c0, o1, c1)) return false;
    int l0 = c0->gameObject()->layer, l1 = c1->gameObject()->layer;
    if ((c0->excludeLayers >> l1) & 1u || (c1->excludeLayers >> l0) & 1u) return false;
    return physics_.LayersCollide(l0, l1);
  }

 private:
  const PhysicsWorld& physics_;
};

// Collects what a ray meets that the filter accepts: the nearest, or all of them.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const QueryFilter& filter, bool all) : filter_(filter), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    Collider* c = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return c && filter_.Accepts(*c);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace
                           ? r.m_hitNormalLocal
                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all_) {
      hits.push_back({r.m_hitFraction, r.m_collisionObject, normal});
      return m_closestHitFraction;
    }
    // Bullet only reports hits nearer than the nearest so far.
    nearest = {r.m_hitFraction, r.m_collisionObject, normal};
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    return r.m_hitFraction;
  }

  struct Hit {
    btScalar fraction;
    const btCollisionObject* object;
    btVector3 normal;
  };
  std::vector<Hit> hits;  // every hit, when collecting all
  Hit nearest{};

 private:
  const QueryFilter& filter_;
  bool all_;
};

// Gathers the colliders a query shape touches.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  explicit OverlapCollector(const QueryFilter& filter) : filter_(filter) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    Collider* c = ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return c && filter_.Accepts(*c);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    if (cp.getDistance() > 0) return 0;
    for (const btCollisionObjectWrapper* w : {w0, w1})
      if (Collider* c = ColliderOf(w->getCollisionObject())) found.push_back(c);
    return 0;
  }

  std::vector<Collider*> found;

 private:
  const QueryFilter& filter_;
};

// Bullet's damping keeps (1 - d)^dt of the speed per step; drag keeps 1 / (1 + drag * dt).
btScalar DampingFor(float drag) {
  if (drag <= 0) return 0;
  double dt = Clock::kFixedStep;
  double kept = 1.0 / (1.0 + drag * dt);
  return static_cast<btScalar>(1.0 - std::pow(kept, 1.0 / dt));
}

RaycastHit MakeHit(const RayCollector::Hit& h, const btVector3& from, const btVector3& to, float length) {
  RaycastHit hit;
  Collider* c = ColliderOf(h.object);
  hit.point = FromBt(from.lerp(to, h.fraction));
  hit.normal = FromBt(h.normal.normalized());
  hit.distance = h.fraction * length;
  hit.collider = c;
  hit.gameObject = c->gameObject();
  hit.rigidbody = c->attachedRigidbody();
  hit.tag = c->gameObject()->tag;
  return hit;
}

}  // namespace

bool QueryFilter::Accepts(const Collider& collider) const {
  if (collider.isTrigger && !hitTriggers) return false;
  if (!((layerMask >> collider.gameObject()->layer) & 1u)) return false;
  // A collider that excludes a layer the query looks for lets it pass: bullets through a corpse.
  return (collider.excludeLayers & layerMask) == 0;
}

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SleepAwareDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())),
      filter_(std::make_unique<LayerFilter>(*this)) {
  collides_.fill(~0u);
  world_->setGravity(ToBt(gravity_));
  // Bullet moves only awake bodies, and the game's moves go through Place: the bounds of sleeping
  // bodies and of colliders that stand still need no refresh each step.
  world_->setForceUpdateAllAabbs(false);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // Colliders normally leave in OnDisable; any still here lose their Bullet objects with the world.
  for (CharacterJoint* joint : joints_) joint->WorldGone();
  joints_.clear();
  while (!colliders_.empty()) Remove(colliders_.back());
}

void PhysicsWorld::AddJoint(CharacterJoint* joint) {
  if (std::find(joints_.begin(), joints_.end(), joint) == joints_.end()) joints_.push_back(joint);
}

void PhysicsWorld::RemoveJoint(CharacterJoint* joint) {
  auto it = std::find(joints_.begin(), joints_.end(), joint);
  if (it == joints_.end()) return;
  joint->Release(nullptr);
  joints_.erase(it);
}

void PhysicsWorld::AddConstraint(btTypedConstraint* constraint, bool disableCollisionsBetweenBodies) {
  world_->addConstraint(constraint, disableCollisionsBetweenBodies);
}

void PhysicsWorld::RemoveConstraint(btTypedConstraint* constraint) { world_->removeConstraint(constraint); }

void PhysicsWorld::SetGravity(const Vector3& g) {
  gravity_ = g;
  world_->setGravity(ToBt(g));
  for (Collider* c : colliders_) ApplyBodySettings(c, c->attachedRigidbody());
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  GV_ASSERT(layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32,
            "IgnoreLayerCollision: layers are 0..31");
  for (auto [row, bit] : {std::pair{layerA, layerB}, std::pair{layerB, layerA}}) {
    if (ignore)
      collides_[row] &= ~(1u << bit);
    else
      collides_[row] |= 1u << bit;
  }
  layersChanged_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
  return (collides_[layerA] >> layerB) & 1u;
}

int PhysicsWorld::bulletObjectCount() const { return world_->getNumCollisionObjects(); }

// [SECTION] Registration

void PhysicsWorld::Add(Collider* c) {
  if (c->physics_) return;
  c->physics_ = this;
  c->meshShape_ = dynamic_cast<MeshCollider*>(c) != nullptr;
  colliders_.push_back(c);
  Build(c);
}

void PhysicsWorld::Remove(Collider* c) {
  if (c->physics_ != this) return;
  Unbuild(c);
  c->physics_ = nullptr;
  colliders_.erase(std::find(colliders_.begin(), colliders_.end(), c));
  std::erase_if(touching_, [c](const auto& entry) {
    return entry.first.first == c->serial() || entry.first.second == c->serial();
  });
}

void PhysicsWorld::Rebuild(Collider* c) {
  if (c->physics_ != this) return;
  Unbuild(c);
  Build(c);
}

void PhysicsWorld::Build(Collider* c) {
  const Transform* t = c->transform();
  c->builtScale_ = t->lossyScale();
  c->builtCenter_ = c->center;
  c->builtParams_ = c->shapeParams();
  c->shape_ = c->CreateShape(c->builtScale_);
  btCollisionShape* shape = c->shape_.get();
  if (c->center.sqrMagnitude() > 0) {
    auto compound = std::make_unique<btCompoundShape>(false, 1);
    compound->addChildShape(
        btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(c->center, c->builtScale_))), shape);
    c->wrapper_ = std::move(compound);
    shape = c->wrapper_.get();
  }
  Rigidbody* rb = c->meshShape_ ? nullptr : c->attachedRigidbody();
  c->builtBody_ = rb != nullptr;
  c->builtKinematic_ = rb && rb->isKinematic;
  bodiesChanged_ = bodiesChanged_ || c->builtBody_;
  c->appliedSettings_.reset();
  c->awakeAtWriteBack_ = true;
  c->restedThroughStep_ = false;
  c->pairsResetAt_ = dispatches_;
  if (rb) {
    float mass = rb->isKinematic ? 0.0f : std::max(rb->mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    auto body = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    if (rb->isKinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->setActivationState(DISABLE_DEACTIVATION);
    }
    c->object_ = std::move(body);
  } else {
    c->object_ = std::make_unique<btCollisionObject>();
    c->object_->setCollisionShape(shape);
    c->object_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
  }
  btCollisionObject* o = c->object_.get();
  o->setUserPointer(c);
  if (c->isTrigger) o->setCollisionFlags(o->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  c->builtTrigger_ = c->isTrigger;
  c->builtLayer_ = c->gameObject()->layer;
  c->builtExclude_ = c->excludeLayers;
  c->placedPosition_ = t->position();
  c->placedRotation_ = t->rotation();
  c->placedStamp_ = t->worldChangeStamp();
  o->setWorldTransform(ToBt(c->placedPosition_, c->placedRotation_));
  if (auto* body = btRigidBody::upcast(o)) {
    body->setInterpolationWorldTransform(o->getWorldTransform());
    world_->addRigidBody(body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    ApplyBodySettings(c, rb);
    body->setLinearVelocity(ToBt(rb->velocity()));
    body->setAngularVelocity(ToBt(rb->angularVelocity()));
  } else {
    world_->addCollisionObject(o, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    // Bullet adds it with its bare bounds and widens them by the contact margin when it refreshes
    // them, which it no longer does each step for a collider that stands still.
    world_->updateSingleAabb(o);
    // As Bullet does for its own static bodies: a collider that stands still counts as asleep, so
    // a pair of it and a sleeping body is not tested again each step (a settled corpse on the
    // ground). A body that is awake is tested against it all the same; moving it wakes it.
    o->setActivationState(ISLAND_SLEEPING);
  }
}

void PhysicsWorld::Unbuild(Collider* c) {
  if (!c->object_) return;
  if (auto* body = btRigidBody::upcast(c->object_.get())) {
    // A joint must not outlive a body it holds; it is built again on the rebuilt body.
    for (CharacterJoint* joint : joints_) joint->Release(body);
    world_->removeRigidBody(body);
  } else {
    world_->removeCollisionObject(c->object_.get());
  }
  c->object_.reset();
  c->wrapper_.reset();
  c->shape_.reset();
  bodiesChanged_ = bodiesChanged_ || c->builtBody_;
  c->builtBody_ = c->builtKinematic_ = false;
}

// [SECTION] The step

void PhysicsWorld::ApplyBodySettings(Collider* c, Rigidbody* rb) {
  if (!c->builtBody_ || !rb || rb->isKinematic) return;
  auto* body = btRigidBody::upcast(c->object_.get());
  // Runs for every body several times a frame; the fields rarely change, so it acts on a change.
  const Collider::BodySettings wanted{rb->drag, rb->angularDrag, rb->mass, rb->sleepLinearSpeed,
                                      rb->sleepAngularSpeed, rb->useGravity, gravity_};
  // Fields as last given mean the mass too: the body took it then (or was built with it), so the
  // body itself need not be read.
  if (c->appliedSettings_ && *c->appliedSettings_ == wanted) return;
  const bool massChanged = rb->mass > 0 && body->getInvMass() != 1.0f / rb->mass;
  c->appliedSettings_ = wanted;
  if (massChanged) {
    btVector3 inertia(0, 0, 0);
    body->getCollisionShape()->calculateLocalInertia(rb->mass, inertia);
    body->setMassProps(rb->mass, inertia);
    body->updateInertiaTensor();
  }
  body->setDamping(DampingFor(rb->drag), DampingFor(rb->angularDrag));
  body->setSleepingThresholds(rb->sleepLinearSpeed, rb->sleepAngularSpeed);
  if (rb->useGravity)
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setGravity(rb->useGravity ? ToBt(gravity_) : btVector3(0, 0, 0));
}

bool PhysicsWorld::PlacedMoved(const Collider* c) const {
  const Transform* t = c->transform();
  Vector3 p = t->position();
  Quaternion q = t->rotation();
  const Quaternion& r = c->placedRotation_;
  return p.x != c->placedPosition_.x || p.y != c->placedPosition_.y || p.z != c->placedPosition_.z ||
         q.x != r.x || q.y != r.y || q.z != r.z || q.w != r.w;
}

void PhysicsWorld::Place(Collider* c) {
  const Transform* t = c->transform();
  c->placedPosition_ = t->position();
  c->placedRotation_ = t->rotation();
  c->placedStamp_ = t->worldChangeStamp();
  btCollisionObject* o = c->object_.get();
  o->setWorldTransform(ToBt(c->placedPosition_, c->placedRotation_));
  o->setInterpolationWorldTransform(o->getWorldTransform());
  o->activate(true);
  world_->updateSingleAabb(o);
}

void PhysicsWorld::Sync(bool beforeStep) {
  syncPending_ = false;
  bool refilter = layersChanged_;
  layersChanged_ = false;
  for (Collider* c : colliders_) {
    Rigidbody* rb = c->attachedRigidbody();
    const bool wantsBody = rb && !c->meshShape_;
    const bool hasBody = c->builtBody_;
    const bool kinematicChanged = hasBody && rb && rb->isKinematic != c->builtKinematic_;
    // Most colliders stand still: their world values, which cost a walk up the parents with
    // matrices, are compared only when their Transform or an ancestor has changed since.
    const uint64_t stamp = c->transform()->worldChangeStamp();
    const bool mayHaveMoved = stamp != c->placedStamp_;
    const bool rescaled = mayHaveMoved && !(c->transform()->lossyScale() == c->builtScale_);
    if (wantsBody != hasBody || kinematicChanged || c->builtTrigger_ != c->isTrigger || rescaled ||
        !(c->center == c->builtCenter_) || c->shapeParams() != c->builtParams_) {
      Rebuild(c);
      continue;
    }
    if (refilter || c->builtLayer_ != c->gameObject()->layer || c->builtExclude_ != c->excludeLayers) {
      c->builtLayer_ = c->gameObject()->layer;
      c->builtExclude_ = c->excludeLayers;
      world_->refreshBroadphaseProxy(c->object_.get());
      c->pairsResetAt_ = dispatches_;
      world_->updateSingleAabb(c->object_.get());  // the new proxy has bare bounds (see Build)
    }
    if (mayHaveMoved) {
      if (PlacedMoved(c)) Place(c);
      c->placedStamp_ = stamp;
    }
    if (beforeStep) ApplyBodySettings(c, rb);
  }
}

void PhysicsWorld::OnFixedStep() {
  Sync(true);
  for (CharacterJoint* joint : joints_) joint->EnsureBuilt(*this);
  world_->stepSimulation(static_cast<btScalar>(Clock::kFixedStep), 0);
  for (CharacterJoint* joint : joints_) joint->NoteBreaks();
  WriteBackBodies();
  DispatchContacts();
}

const std::vector<Collider*>& PhysicsWorld::Bodies() {
  if (bodiesChanged_) {
    bodiesChanged_ = false;
    bodies_.clear();
    for (Collider* c : colliders_)
      if (c->builtBody_) bodies_.push_back(c);
  }
  return bodies_;
}

void PhysicsWorld::WriteBackBodies() {
  // In registration order, as a walk of every collider would: a body's parent may be a body too.
  for (Collider* c : Bodies()) {
    btCollisionObject* o = c->object_.get();
    if (!btRigidBody::upcast(o) || o->isStaticOrKinematicObject()) continue;
    // A sleeping body has not moved since the step it fell asleep in, which was written back.
    const bool awake = o->isActive();
    // Woken by the game (a push, a move) or by a contact, a body stays awake to the end of that
    // step: asleep after two steps in a row, it slept through the second.
    c->restedThroughStep_ = !awake && !c->awakeAtWriteBack_;
    if (c->restedThroughStep_) continue;
    c->awakeAtWriteBack_ = awake;
    const btTransform& w = o->getWorldTransform();
    c->placedPosition_ = FromBt(w.getOrigin());
    c->placedRotation_ = FromBt(w.getRotation());
    c->transform()->SetPositionAndRotation(c->placedPosition_, c->placedRotation_);
    // The Transform may round what it was given: compare with what it holds from now on.
    c->placedPosition_ = c->transform()->position();
    c->placedRotation_ = c->transform()->rotation();
    c->placedStamp_ = c->transform()->worldChangeStamp();
  }
}

// [SECTION] Contacts

// Whether Bullet left the contacts of `c` alone in the last step: its pairs were not made anew
// since the last contact pass (a build, a layer change), and it is a still collider that nothing
// has moved since it was built (Bullet counts it as asleep) or a body that slept through the step.
bool PhysicsWorld::RestedThroughStep(const Collider* c) const {
  const btCollisionObject* o = c->bulletObject();
  if (!o || c->pairsResetAt_ >= dispatches_) return false;
  if (btRigidBody::upcast(o) && !o->isStaticOrKinematicObject()) return c->restedThroughStep_;
  return !o->isActive();
}

void PhysicsWorld::DispatchContacts() {
  // Bullet refreshes no manifold between two objects that rest through a step (a settled corpse
  // and the ground, two of its parts): such a pair keeps the entry it had, and only the manifolds
  // with a moving side are read and sorted again. A resting pair's manifold cannot go away
  // meanwhile: neither side moved, and a collider that leaves takes its entries with it.
  std::vector<std::pair<PairKey, Contact>>& fresh = freshPairs_;
  fresh.clear();
  int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    if (m->getNumContacts() == 0) continue;
    Collider* a = ColliderOf(m->getBody0());
    Collider* b = ColliderOf(m->getBody1());
    if (!a || !b) continue;
    if (RestedThroughStep(a) && RestedThroughStep(b)) continue;
    const btManifoldPoint& p = m->getContactPoint(0);
    if (p.getDistance() > 0) continue;  // near, not touching
    Contact contact{a, b, FromBt(p.getPositionWorldOnB()), FromBt(p.m_normalWorldOnB), a, b};
    if (a->serial() > b->serial()) {
      std::swap(contact.a, contact.b);
      std::swap(contact.colliderA, contact.colliderB);
      contact.normalOnB = contact.normalOnB * -1.0f;
    }
    fresh.emplace_back(PairKey{contact.a->serial(), contact.b->serial()}, contact);
  }
  // One entry a pair, the last manifold's where a pair has several.
  std::stable_sort(fresh.begin(), fresh.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  size_t kept = 0;
  for (size_t i = 0; i < fresh.size(); ++i) {
    if (i + 1 < fresh.size() && fresh[i + 1].first == fresh[i].first) continue;
    if (kept != i) fresh[kept] = std::move(fresh[i]);
    ++kept;
  }
  fresh.resize(kept);
  // Most steps of a quiet scene: every pair touching rested and none is fresh, so nothing begins
  // or ends.
  if (fresh.empty() && std::all_of(touching_.begin(), touching_.end(), [this](const auto& entry) {
        return RestedThroughStep(entry.second.colliderA) && RestedThroughStep(entry.second.colliderB);
      })) {
    ++dispatches_;
    return;
  }
  // The resting pairs' entries of the last step merged with the fresh ones, both sorted.
  std::vector<std::pair<PairKey, Contact>> now;
  now.reserve(touching_.size() + fresh.size());
  size_t f = 0;
  for (const auto& entry : touching_) {
    if (!RestedThroughStep(entry.second.colliderA) || !RestedThroughStep(entry.second.colliderB)) continue;
    while (f < fresh.size() && fresh[f].first < entry.first) now.push_back(std::move(fresh[f++]));
    if (f < fresh.size() && fresh[f].first == entry.first) continue;
    now.push_back(entry);
  }
  while (f < fresh.size()) now.push_back(std::move(fresh[f++]));
  ++dispatches_;
  // Both lists are sorted: one walk finds the pairs that began and those that ended.
  std::vector<Contact> entered, exited;
  size_t i = 0, j = 0;
  while (i < now.size() || j < touching_.size()) {
    if (j == touching_.size() || (i < now.size() && now[i].first < touching_[j].first)) {
      entered.push_back(now[i++].second);
    } else if (i == now.size() || touching_[j].first < now[i].first) {
      exited.push_back(touching_[j++].second);
    } else {
      ++i;
      ++j;
    }
  }
  touching_ = std::move(now);
  for (const Contact& c : entered) Deliver(c, true);
  for (const Contact& c : exited) Deliver(c, false);
}

namespace {

Vector3 VelocityOf(const Collider* c) {
  // A collider disabled since the contact began (an exit) has no Bullet object any more.
  if (c->bulletObject() == nullptr) return Vector3::zero;
  auto* body = btRigidBody::upcast(c->bulletObject());
  return body ? FromBt(body->getLinearVelocity()) : Vector3::zero;
}

// Calls `fn` on every running listener of `receiver`'s object.
template <class Fn>
void ForListeners(Collider* receiver, Fn fn) {
  GameObject* go = receiver->gameObject();
  std::vector<Behaviour*> listeners;
  for (const auto& component : go->components())
    if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && dynamic_cast<ICollisionListener*>(b))
      listeners.push_back(b);
  for (Behaviour* b : listeners) {
    // Destruction waits for the frame's end, so `b` is still there; a destroyed one hears no more.
    bool listening = !b->destroyPending() && !go->destroyPending() && b->isActiveAndEnabled();
    if (listening) fn(*dynamic_cast<ICollisionListener*>(b));
  }
}

}  // namespace

void PhysicsWorld::Deliver(const Contact& contact, bool enter) {
  // A callback may disable or destroy either side: check the handles before each side.
  for (int side = 0; side < 2; ++side) {
    Collider* self = side == 0 ? contact.a.get() : contact.b.get();
    Collider* other = side == 0 ? contact.b.get() : contact.a.get();
    if (!self || !other) return;
    if (self->isTrigger || other->isTrigger) {
      ForListeners(self,
                   [&](ICollisionListener& l) { enter ? l.OnTriggerEnter(other) : l.OnTriggerExit(other); });
      continue;
    }
    Collision collision;
    collision.collider = other;
    collision.gameObject = other->gameObject();
    collision.rigidbody = other->attachedRigidbody();
    collision.point = contact.point;
    // The normal points from b to a: towards side 0.
    collision.normal = side == 0 ? contact.normalOnB : contact.normalOnB * -1.0f;
    collision.relativeVelocity = VelocityOf(self) - VelocityOf(other);
    ForListeners(self, [&](ICollisionListener& l) {
      enter ? l.OnCollisionEnter(collision) : l.OnCollisionExit(collision);
    });
  }
}

// [SECTION] Queries

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, const QueryFilter& filter) {
  SyncIfPending();
  float length = std::min(maxDistance, kMaxRayDistance);
  if (direction.sqrMagnitude() == 0 || !(length >= 0)) return false;
  btVector3 from = ToBt(origin), to = ToBt(origin + direction.normalized() * length);
  RayCollector collector(filter, false);
  world_->rayTest(from, to, collector);
  if (!collector.m_collisionObject) return false;
  hit = MakeHit(collector.nearest, from, to, length);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, const QueryFilter& filter) {
  SyncIfPending();
  std::vector<RaycastHit> hits;
  float length = std::min(maxDistance, kMaxRayDistance);
  if (direction.sqrMagnitude() == 0 || !(length >= 0)) return hits;
  btVector3 from = ToBt(origin), to = ToBt(origin + direction.normalized() * length);
  RayCollector collector(filter, true);
  world_->rayTest(from, to, collector);
  // Ties (two faces at one distance) fall back to creation order, so the list never shuffles.
  std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& x, const auto& y) {
    if (x.fraction != y.fraction) return x.fraction < y.fraction;
    return ColliderOf(x.object)->serial() < ColliderOf(y.object)->serial();
  });
  for (const auto& h : collector.hits) hits.push_back(MakeHit(h, from, to, length));
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                                   const QueryFilter& filter) {
  SyncIfPending();
  if (!(radius >= 0)) return {};
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  OverlapCollector collector(filter);
  world_->contactTest(&probe, collector);
  std::vector<Collider*>& found = collector.found;
  std::sort(found.begin(), found.end(), [](Collider* x, Collider* y) { return x->serial() < y->serial(); });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace gv
