/*
 * Turns the stored comfort settings into values to apply, in functions that keep no state. Level
 * decodes a stored number into a ComfortLevel, which ShakeScale and SlowMotionScale then take; the
 * other functions take raw stored values and settle out-of-range ones themselves.
 */
#include "progress/ComfortRules.hpp"

#include <algorithm>

namespace gv {

ComfortLevel ComfortRules::Level(int32_t stored) {
  if (stored == 0) return ComfortLevel::Off;
  if (stored == 1) return ComfortLevel::Reduced;
  return ComfortLevel::Full;
}

float ComfortRules::ShakeScale(ComfortLevel level) {
  switch (level) {
    case ComfortLevel::Off: return 0;
    case ComfortLevel::Reduced: return 0.35f;
    case ComfortLevel::Full: return 1;
  }
  // Reached only by a value cast to the enum from outside its three levels.
  return 1;
}

float ComfortRules::SlowMotionScale(float scale, ComfortLevel level) {
  if (level == ComfortLevel::Full) return scale;
  // Closes half the gap to normal speed: 0.2 becomes 0.2 + 0.8 * 0.5 = 0.6.
  if (level == ComfortLevel::Reduced) return scale + (1 - scale) * 0.5f;
  return 1;
}

float ComfortRules::FieldOfView(float degrees, float storedBonus) {
  // A NaN from a hand-edited save reads as no widening.
  const float bonus = storedBonus >= 0 ? std::min(storedBonus, kMaxFieldOfViewBonus) : 0;
  return degrees + bonus;
}

std::optional<float> ComfortRules::AimAssistSmoothTime(int32_t aimAssistOn, int32_t strength, float normalSeconds) {
  if (aimAssistOn != 1 || strength <= 0) return std::nullopt;
  if (strength == 1) return normalSeconds * 2;
  if (strength >= kMaxAimAssistStrength) return normalSeconds * 0.5f;
  return normalSeconds;
}

Vector2 ComfortRules::AimMove(Vector2 pixels, float storedSensitivity, int32_t invertY) {
  // NaN fails the comparison, so it takes the minimum like anything below 0.5; 12 is cut to 10.
  const float k = storedSensitivity >= kMinAimSensitivity ? std::min(storedSensitivity, kMaxAimSensitivity)
                                                          : kMinAimSensitivity;
  return {pixels.x * k, pixels.y * k * (invertY == 1 ? -1.0f : 1.0f)};
}

int32_t ComfortRules::Palette(int32_t stored) { return stored >= 0 && stored < kPaletteCount ? stored : 0; }

}  // namespace gv
