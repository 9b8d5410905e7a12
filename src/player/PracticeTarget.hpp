#pragma once

namespace gv {

// A practice target of the tutorial range as the soldier's guns and blasts see it (the level's
// practice target implements it). A gun's hit and a blast in range hurt it alike.
class PracticeTarget {
 public:
  virtual void TakeWeaponOrBlastHit() = 0;

 protected:
  ~PracticeTarget() = default;
};

}  // namespace gv
