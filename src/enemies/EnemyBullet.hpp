#pragma once

#include <cstdint>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class CharacterActions;
class EnemyBulletPool;
struct RaycastHit;

// An enemy's bullet: flies straight, one ray cast a frame as long as its travel, and goes back to
// its pool on a hit or when its life runs out. It hurts the soldier only while he is out of cover
// and aiming.
class EnemyBullet : public Behaviour {
 public:
  float speed = 20;     // metres per second
  float lifeTime = 5;   // seconds
  uint32_t hitMask = ~0u;  // layers it can strike
  Vector3 moveDirection;
  int damage = 0;
  float timer = 0;  // seconds left
  Handle<EnemyBulletPool> enemyBulletPool;
  Handle<CharacterActions> characterActions;

  static constexpr float kBreakableDamage = 20;  // health points: breaks a prop at once

  void Initialize(Vector3 direction, int damage, EnemyBulletPool* pool, CharacterActions* target);

 protected:
  void Update() override;

 private:
  void OnHit(const RaycastHit& hit);
  void HitPlayer(const RaycastHit& hit);
  void ReturnToPool();
  void FaceAlongPath();

  // The pose FaceAlongPath last gave: a straight flight keeps it, so the look rotation is worked
  // out once a flight, not once a frame.
  bool faced_ = false;
  Vector3 facedAlong_;
  Quaternion facedLocal_;
  uint64_t facedParentStamp_ = 0;
};

}  // namespace gv
