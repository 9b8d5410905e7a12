#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Vector2.hpp"

namespace gv {

// How much of an effect a comfort setting leaves: the stored values of CameraShake and
// SlowMotionCameras.
enum class ComfortLevel : int32_t { Off = 0, Reduced = 1, Full = 2 };

// The comfort and accessibility settings as pure rules of their stored values, so every reader
// (the crosshair, the camera, the guns, the cinematic cameras) applies them alike.
struct ComfortRules {
  static constexpr float kMaxFieldOfViewBonus = 15;  // degrees
  static constexpr float kMinAimSensitivity = 0.5f, kMaxAimSensitivity = 10;  // crosshair units a pixel
  static constexpr int32_t kMaxAimAssistStrength = 3;  // 0 off, 1 weak, 2 normal, 3 strong
  static constexpr int32_t kPaletteCount = 4;          // 0 the game's own, 1..3 colour-blind safe

  // A stored level that is none of the three reads as Full (the game as it was).
  static ComfortLevel Level(int32_t stored);
  // The share of a camera kick (a shot's recoil, a blast's shake) the camera still takes.
  static float ShakeScale(ComfortLevel level);
  // The time scale a slow-motion camera runs at: Reduced slows half as much.
  static float SlowMotionScale(float scale, ComfortLevel level);
  // The lens's field of view with the stored widening (clamped to 0..15 degrees).
  static float FieldOfView(float degrees, float storedBonus);
  // The assist's smoothing time for the stored on/off and strength, nothing when it is off:
  // weak takes twice the normal time, strong half of it.
  static std::optional<float> AimAssistSmoothTime(int32_t aimAssistOn, int32_t strength, float normalSeconds);
  // The crosshair's move for a mouse or pad drag of `pixels`: the aim's own sensitivity, y
  // turned over when inverted.
  static Vector2 AimMove(Vector2 pixels, float storedSensitivity, int32_t invertY);
  static int32_t Palette(int32_t stored);  // out of range: 0
};

}  // namespace gv
