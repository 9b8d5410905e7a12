#pragma once

#include <optional>

#include "platform/math/Math.hpp"

namespace gv {

// What the soldier's shots strike on an enemy: one hit zone. The enemies' hit zones implement it;
// the soldier finds it on the struck object with GetComponent<ShotTarget>.
class ShotTarget {
 public:
  virtual void onbulletHitDamage(bool isRifle, Vector3 point) = 0;  // `point`: world metres
  virtual void onGrenadeHitDamage(Vector3 point) = 0;
  virtual void onActionCamHitDamage(Vector3 point) = 0;
  // The health of the enemy behind the zone; none when the zone has no health or the enemy is dead.
  virtual std::optional<float> LivingHealth() const = 0;

 protected:
  ~ShotTarget() = default;
};

}  // namespace gv
