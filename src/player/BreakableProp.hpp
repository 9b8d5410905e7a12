#pragma once

#include "platform/math/Math.hpp"

namespace gv {

// A prop that breaks when shot, as the shots and grenades of the soldier and the enemies see it
// (the level's breakable props implement it); they find it on the struck object with
// GetComponent<BreakableProp>.
class BreakableProp {
 public:
  virtual bool IsBroken() const = 0;
  // A rifle hit wears the prop down; any other hit breaks it at once. Nothing once broken.
  virtual void TakeDamage(float damageAmount, Vector3 hitPoint, bool isrifle) = 0;

 protected:
  ~BreakableProp() = default;
};

}  // namespace gv
