#pragma once

namespace gv {

// The graphics quality level and the frame-rate target, as the game sets them and the window's
// renderer follows them. Headless they are only values. Main thread only.
//
// What a level changes in the window (a drawn frame's cost on software GL is mostly shaded
// pixels and the shadow pass):
//   level 0: no shadows, the 3D scene drawn at 0.7 of the window at most
//   level 1: no shadows, at 0.85 of the window at most
//   level 2: shadows, full resolution at most
//   level 3: shadows, full resolution at most (the level of the 60-frame profiles)
// Within its ceiling the scene's scale still adapts to the frame times. The frame-rate target
// caps the window's frames (30 or 60 a second); -1 is no cap beyond the display's.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 4;

  struct Level {
    bool shadows;
    float renderScaleCeiling;  // of the window's size, 0..1
  };

  // The level in use, 0..kLevelCount-1 (the highest until the game sets one).
  static int GetQualityLevel();
  // A level outside the range is clamped into it.
  static void SetQualityLevel(int level);
  static Level LevelOf(int level);
  static Level current() { return LevelOf(GetQualityLevel()); }

  // Frames a second, or -1 for no cap.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Back to the start-up values (for tests).
  static void Reset();
};

}  // namespace gv
