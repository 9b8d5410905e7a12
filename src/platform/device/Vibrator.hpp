#pragma once

#include <cstdint>
#include <vector>

namespace gv {

// A phone's vibrator service, as its system offers it: one-shot and waveform effects (newer
// systems) and the plain vibrate calls (every system). An effect call returns false when the
// system refuses it, so the caller can fall back to the plain call. The desktop has none
// (Device::vibratorService() is null); a test installs its own.
class Vibrator {
 public:
  static constexpr int kDefaultAmplitude = -1;

  virtual ~Vibrator() = default;
  virtual bool VibrateOneShot(int64_t milliseconds, int amplitude) = 0;
  // `pattern`: off and on durations in milliseconds, alternating, starting with off; `repeat` is
  // the index to repeat from, or -1 for once.
  virtual bool VibrateWaveform(const std::vector<int64_t>& pattern, int repeat) = 0;
  virtual void Vibrate(int64_t milliseconds) = 0;
  virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
  virtual void Cancel() = 0;
};

}  // namespace gv
