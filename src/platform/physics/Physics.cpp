/*
 * A static front for the physics module of the current world. Queries turn their layer mask and
 * trigger choice into one QueryFilter and pass it on; settings go straight through. Nothing but
 * the trigger default is held by this class, so gravity and ignored layer pairs are those of
 * whichever world is current at the call.
 */
#include "platform/physics/Physics.hpp"

#include "platform/core/World.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace gv {

namespace {
// Looked up on each call rather than kept, so a change of the current world takes effect at once.
PhysicsWorld& Module() { return World::current().module<PhysicsWorld>(); }

// UseGlobal reads queriesHitTriggers at the time of the query, so changing it affects later calls
// that leave the choice open. Collide includes triggers whatever the default; any other value
// leaves them out.
QueryFilter FilterOf(uint32_t layerMask, QueryTriggerInteraction triggers) {
  bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                     (triggers == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
  return {layerMask, hitTriggers};
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  return Module().Raycast(origin, direction, hit, maxDistance, FilterOf(layerMask, triggers));
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // The search needs somewhere to put its hit; this overload throws it away and so costs no less
  // than the full one.
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
  return Module().RaycastAll(origin, direction, maxDistance, FilterOf(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return Module().OverlapSphere(position, radius, FilterOf(layerMask, triggers));
}

Vector3 Physics::gravity() { return Module().gravity(); }
void Physics::SetGravity(const Vector3& g) { Module().SetGravity(g); }
void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Module().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
  return Module().GetIgnoreLayerCollision(layerA, layerB);
}
void Physics::SyncTransforms() { Module().SyncTransforms(); }

}  // namespace gv
