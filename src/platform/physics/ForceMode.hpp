#pragma once

namespace gv {

// How a force given to a Rigidbody acts.
enum class ForceMode {
  Force,           // newtons, over the next step, divided by the mass
  Acceleration,    // metres per second squared, over the next step, whatever the mass
  Impulse,         // newton seconds, at once, divided by the mass
  VelocityChange,  // metres per second, at once, whatever the mass
};

}  // namespace gv
