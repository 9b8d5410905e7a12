#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.hpp"

namespace gv {

class Vibrator;

// Short haptic pulses and patterns through the phone's vibrator service: the newer one-shot and
// waveform effects where the system has them (API level 26 and above), the plain calls where it
// has not or refuses an effect. Elsewhere pulses go to the platform's generic vibration and
// patterns are not played.
class VibrationController : public Behaviour {
 public:
  Vibrator* vibrator = nullptr;  // the service, or none
  bool isAndroid = false;
  bool isApiLevel26OrAbove = false;

  void VibrateDevice(int duration);  // milliseconds
  // `pattern` in milliseconds (off, on, off, ...); `repeat` the index to repeat from, or -1.
  void VibratePattern(const std::vector<int64_t>& pattern, int repeat);
  void CancelVibration();

 protected:
  void Start() override;
};

}  // namespace gv
