#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gv {

// The haptics plugin: short vibrations and three preset effects on any phone. On the desktop
// there is nothing to shake: every call is traced ({"kind":"haptics","op":"Vibrate","args":[50]})
// and does nothing else. Main thread only.
class Haptics {
 public:
  enum class Preset { Peek, Nope, Pop };

  static void Init();
  static bool initialised();
  static void Vibrate();  // the system's default short pulse
  static void Vibrate(int64_t milliseconds);
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  static void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
  // The Android pattern call of the plugin (durations as the vibrator service takes them).
  static void VibrateAndroid(const std::vector<int64_t>& pattern, int repeat);
  static void Cancel();
  static void Play(Preset preset);
  static const char* PresetName(Preset preset);

  static void ResetForTesting();
};

}  // namespace gv
