#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Math.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/TweenTypes.hpp"

namespace gv {

// What an authored tween animation changes.
enum class TweenAnimationType : uint8_t {
  Move,         // world position to endValueV3 (metres)
  LocalMove,    // local position to endValueV3
  Rotate,       // world Euler angles to endValueV3 (degrees)
  LocalRotate,  // local Euler angles to endValueV3
  Scale,        // local scale to endValueV3
  PunchScale,   // local scale punched by endValueV3 (vibrato, elasticity)
  Float,        // a float bound by code (TweenAnimation::BindFloatChannel) to endValueFloat: fades, fills
};

// An authored tween animation, exactly as content gives it (one definition of the defaults).
struct TweenAnimationDef {
  TweenAnimationType animationType = TweenAnimationType::Move;
  Vector3 endValueV3 = Vector3::zero;
  float endValueFloat = 0;
  float duration = 1;  // seconds of one loop
  float delay = 0;     // seconds before the first loop
  Ease ease = Easing::kDefault;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool isRelative = false;  // the end value is added to the start value
  bool realTime = false;    // runs on real time, also while the game is paused
  bool autoPlay = true;     // plays on Start
  bool autoKill = true;     // killed when it completes (DORestart and DOPlayBackwards rebuild it)
  std::string id;
  int vibrato = 10;      // PunchScale: swings
  float elasticity = 1;  // PunchScale: 0..1, how far the backward swings go past the start
};

}  // namespace gv
