#pragma once

namespace gv {

struct RaycastHit;

// The oil barrel as the soldier's shots see it: a hit sets it burning where it struck and it
// explodes a little later (the level's exploding barrel implements it).
class ExplosiveBarrel {
 public:
  virtual void PlayBarrelDamage(const RaycastHit& point) = 0;

 protected:
  ~ExplosiveBarrel() = default;
};

}  // namespace gv
