#pragma once

#include "level/ShatteringProp.hpp"

namespace gv {

// A breakable prop that shatters from a blast at its centre; its pieces do not spin.
class WoodenBox : public ShatteringProp {
 protected:
  Vector3 BlastCentre() const override;
  bool Spins() const override { return false; }
};

}  // namespace gv
