#pragma once

namespace gv {

// A mounted gun as the blasts that can break it (rockets, airstrike missiles) see it: it is
// destroyed with its vehicle (the level's mounted machine gun implements it). Found from a
// collider of the gun with GetComponentInParent<DestructibleGun>.
class DestructibleGun {
 public:
  virtual void DestroyByBlast() = 0;

 protected:
  ~DestructibleGun() = default;
};

}  // namespace gv
