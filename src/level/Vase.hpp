#pragma once

#include "level/ShatteringProp.hpp"

namespace gv {

// A breakable prop that shatters from a blast a little off its centre, and its pieces spin.
class Vase : public ShatteringProp {
 protected:
  Vector3 BlastCentre() const override;
  bool Spins() const override { return true; }
};

}  // namespace gv
