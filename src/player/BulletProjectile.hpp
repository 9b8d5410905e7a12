#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "player/PlayerLevel.hpp"
#include "platform/math/Math.hpp"
#include "platform/physics/ICollisionListener.hpp"

namespace gv {

class BulletPool;
class EffectPool;
class Rigidbody;

// One visible bullet or rocket. Each time it is shown it launches along its forward direction
// with a small random scatter; its first contact ends the flight: back to the pool, or a rocket
// blast when it is a rocket or the player holds the launcher at that moment.
class BulletProjectile : public Behaviour, public ICollisionListener {
 public:
  Handle<Rigidbody> rb;  // the body on the same object when unset
  float Speed = 20;           // metres per second
  float scatterRange = 0.1f;  // largest random offset added to each axis of the unit forward
  // Seconds of game time a flight may last without touching anything before the bullet retires
  // (back to the pool; a rocket is removed without a blast). 0 or less: it flies for ever.
  float lifetime = 5;
  bool isRocket = false;  // made by CreateRPGBullet: always bursts on contact
  InterfaceHandle<PlayerLevel> gameplayHandler;
  Handle<BulletPool> bulletPool;
  Handle<EffectPool> effectPool;
  Vector3 baseDirection = Vector3::forward;  // the forward direction at the last launch

  bool inFlight() const { return inFlight_; }

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Launch();
  void HurtPlayerIfFiring(const Collision& collision) const;
  void End();
  void Retire();
  bool LauncherInHands() const;

  bool inFlight_ = false;  // launched and not yet ended: later contacts of the same flight are ignored
};

}  // namespace gv
