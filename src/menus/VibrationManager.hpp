#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.hpp"

namespace gv {

enum class SpecialVibrationTypes { Peek = 0, Nope = 1, Pop = 2 };

// Vibration through the haptics plugin, which it starts when created. Every operation acts only
// while the stored haptics setting (Heptic) is on.
class VibrationManager : public Behaviour {
 public:
  static void Vibrate();
  static void Vibrate(int64_t milliseconds);
  static void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  static void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
  static void StopVibration();
  static void SpecialVibrate(SpecialVibrationTypes type);

 protected:
  void Awake() override;
};

}  // namespace gv
