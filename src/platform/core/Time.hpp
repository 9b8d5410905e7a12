#pragma once

#include <cstdint>

namespace gv {

// The one clock of a world. Game time is scaled by the global time scale; real time is the
// unscaled clock (in a headless run the simulated one, so every run with the same inputs is the
// same run). Both advance once per frame, before any callback of that frame.
class Clock {
 public:
  // Physics and FixedUpdate run in steps of this much game time.
  static constexpr double kFixedStep = 0.02;  // seconds
  // A frame longer than this (a stall, a debugger) counts as this long for game time.
  static constexpr double kMaxFrameDelta = 1.0 / 3.0;  // seconds

  void BeginFrame(double unscaledDelta);

  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDelta_; }
  double fixedTime() const { return fixedTime_; }
  int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  bool paused() const { return paused_; }

  // Last writer wins; a plain write also ends a pause (resume, the loading screen).
  void SetTimeScale(float scale);
  // The pause panel: scale 0 until the next plain write.
  void Pause();
  // Slow-motion sequences start and end through these. While the game is paused they leave the
  // scale at 0: a sequence ending behind the pause panel must not set the game running again.
  void SetSlowMotion(float scale);
  void EndSlowMotion();
  // A modal form over the game (the consent form) holds the scale at 0 while it shows and counts as
  // a pause: every write meanwhile (a slow motion ending, a resume) is kept, not applied. When the
  // last hold is released the kept scale comes back: 0 if the game is paused, else that of a
  // slow-motion sequence still running, else 1.
  void HoldPause();
  void ReleasePause();
  int pauseHolds() const { return holds_; }

  // Fixed steps due this frame: the world calls this until it returns false.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

 private:
  void Apply(float scale);

  double time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDelta_ = 0;
  double fixedTime_ = 0, fixedAccumulator_ = 0;
  int64_t frameCount_ = 0;
  float timeScale_ = 1;  // in force: 0 while held
  float keptScale_ = 1;  // the last write, in force once no hold is left
  int holds_ = 0;
  bool paused_ = false;
  bool inFixedStep_ = false;
};

// The clock of the current world, in the shape game code expects (`Time::deltaTime()`).
struct Time {
  static float time();
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime() { return static_cast<float>(Clock::kFixedStep); }
  static float timeScale();
  static int64_t frameCount();
  static bool paused();
  static void SetTimeScale(float scale);
  static void Pause();
  static void SetSlowMotion(float scale);
  static void EndSlowMotion();
  static void HoldPause();
  static void ReleasePause();
};

}  // namespace gv
