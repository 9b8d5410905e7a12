#pragma once

#include <cstdint>

#include "level/content/AirstrikeDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/ICollisionListener.hpp"

namespace gv {

class GameplayHandler;
class Rigidbody;
class Transform;

// One missile of an airstrike: dropped under a plane, pushed once toward a point near the target
// marker and left to gravity. Its first contact with anything sets it off: the "Explosion"
// effect, the level's first-shot flag (enemies react as to a shot), a camera kick, and blast
// damage to every enemy hit zone, tutorial target and mounted gun within explosionRadius.
class Missile : public Behaviour, public ICollisionListener, public MissileDef {
 public:
  Handle<Rigidbody> rb;
  uint32_t damageLayers = ~0u;  // the blast's layer mask
  Handle<GameplayHandler> gameplayHandler;
  Handle<Transform> MissileTransform;  // the visible body, turned to face the aim point
  Vector3 targetPosition;
  Vector3 closestPoint;  // the last point the blast computed

  // The aim point: `playerPosition` (the marker's position, despite the name) moved by a random
  // horizontal offset within dropRadius.
  void SetTargetPosition(Vector3 playerPosition, GameplayHandler* _gameplayHandler);
  void OnCollisionEnter(const Collision& collision) override;
  bool hasExploded() const { return hasExploded_; }
  int lastHits() const { return lastHits_; }  // hit zones the blast struck

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Explode();
  int DamageInRadius(const Vector3& centre);

  bool hasExploded_ = false;
  int lastHits_ = 0;
};

}  // namespace gv
