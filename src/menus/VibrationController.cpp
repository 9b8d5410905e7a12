/*
 * Forwards each pulse request to the device and keeps no state of its own.
 */
#include "menus/VibrationController.hpp"

#include "platform/device/Device.hpp"

namespace gv {

void VibrationController::VibrateDevice(int duration) { Device::Vibrate(duration); }

}  // namespace gv
