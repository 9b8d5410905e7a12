#pragma once

namespace gv {

// How long a window frame waits before the next one starts. The display's vsync holds each
// swap where the driver has it; on top of that the frames keep to the quality level's frame rate
// (30 or 60 a second), and to 60 while no level has been chosen yet, so a window never spins
// uncapped on a driver without vsync (Xvfb, software GL: hundreds of frames a second on many
// cores). `--no-frame-cap` turns both off, for the drawing benchmarks.
struct DesktopFrameCap {
  static constexpr int kDefaultFrameRate = 60;  // frames a second

  // The frames a second the window keeps to, from the quality level's (<= 0: none chosen).
  static int TargetFrameRate(int qualityFrameRate);
  // Seconds left of the frame's share of a second after `spentSeconds` of work; 0 when none.
  static double WaitSeconds(int qualityFrameRate, double spentSeconds);
};

}  // namespace gv
