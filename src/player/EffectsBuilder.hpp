#pragma once

#include "player/content/EffectsDef.hpp"

namespace gv {

class BulletPool;
class EffectPool;
class PlayerLevel;
class Transform;

// Builds the gameplay scene's pools from content/effects/effects.json:
//   EffectPool   EffectPool; one hidden child per pooled effect, named after it, each with a
//                one-shot ParticleSystem whose particles live the effect's lifetime
//   BulletPool   BulletPool; its hidden bullets as children. Bullets and rockets are small
//                gravity-free spheres on kProjectileLayer, which does not collide with itself.
// Both are active when built; call inside the scene's World::Batch so that they wake with it.
struct EffectsBuilder {
  static constexpr int kProjectileLayer = 8;

  static EffectPool* BuildEffectPool(const EffectsDef& def, Transform* parent = nullptr);
  static BulletPool* BuildBulletPool(const EffectsDef& def, PlayerLevel* gameplayHandler,
                                     EffectPool* effectPool, Transform* parent = nullptr);
};

}  // namespace gv
