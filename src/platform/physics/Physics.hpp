#pragma once

#include <vector>

#include "platform/math/Math.hpp"
#include "platform/physics/QueryTriggerInteraction.hpp"
#include "platform/physics/RaycastHit.hpp"

namespace gv {

class Collider;

// The physics queries and settings of the current World.
class Physics {
 public:
  static constexpr uint32_t kAllLayers = ~0u;
  static constexpr float kInfinity = 1e30f;  // an endless ray

  // Whether queries report triggers when they do not say.
  static inline bool queriesHitTriggers = false;

  // The nearest collider the ray from `origin` along `direction` meets within `maxDistance`
  // metres, on the layers of `layerMask`. False, `hit` untouched, when it meets none.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      uint32_t layerMask = kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every collider the ray meets, nearest first.
  static std::vector<RaycastHit> RaycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
      uint32_t layerMask = kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The colliders touching or inside the sphere, in the order they were created.
  static std::vector<Collider*> OverlapSphere(
      const Vector3& position, float radius, uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static void SyncTransforms();
};

}  // namespace gv
