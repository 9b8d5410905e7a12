/*
 * Chooses the vibration call by platform and API level, both read once in Start. Until Start has
 * run isAndroid is false, so pulses take the generic path and patterns are dropped.
 */
#include "menus/VibrationController.hpp"

#include "platform/device/Device.hpp"

namespace gv {

void VibrationController::Start() {
  isAndroid = SystemInfo::platformName() == "Android";
  if (!isAndroid) return;
  vibrator = Device::vibratorService();
  isApiLevel26OrAbove = SystemInfo::apiLevel() >= 26;
}

void VibrationController::VibrateDevice(int duration) {
  if (!isAndroid || !vibrator) {
    Device::Vibrate(duration);
    return;
  }
  // A one-shot that returns false falls through to the plain call; API level 25 goes there
  // directly.
  if (isApiLevel26OrAbove && vibrator->VibrateOneShot(duration, Vibrator::kDefaultAmplitude)) return;
  vibrator->Vibrate(duration);
}

void VibrationController::VibratePattern(const std::vector<int64_t>& pattern, int repeat) {
  if (!isAndroid || !vibrator) return;
  if (isApiLevel26OrAbove && vibrator->VibrateWaveform(pattern, repeat)) return;
  vibrator->Vibrate(pattern, repeat);
}

void VibrationController::CancelVibration() {
  if (isAndroid && vibrator) vibrator->Cancel();
}

}  // namespace gv
