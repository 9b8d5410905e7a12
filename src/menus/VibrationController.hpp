#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// Stand-in for the vibration controller: a pulse goes straight to the device's vibration. The
// platform-specific paths and patterns come with the settings.
class VibrationController : public Behaviour {
 public:
  void VibrateDevice(int duration);  // milliseconds
};

}  // namespace gv
