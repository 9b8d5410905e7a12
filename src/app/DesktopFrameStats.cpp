/*
 * Sums the time spent on each frame after the warm-up and divides on request; with nothing counted
 * yet the figures are 0.
 */
#include "app/DesktopFrameStats.hpp"

#include <cstdio>

namespace gv {

void DesktopFrameStats::Add(double runSeconds, double logicSeconds, double drawSeconds) {
  if (runSeconds < kWarmUpSeconds) return;
  ++frames_;
  logic_ += logicSeconds;
  draw_ += drawSeconds;
  total_ += logicSeconds + drawSeconds;
}

// Divides by working time alone, not the gaps between frames: 50 frames of 4 ms logic and 16 ms
// drawing give 50 / 1 = 50.
double DesktopFrameStats::framesPerSecond() const { return total_ > 0 ? frames_ / total_ : 0; }
double DesktopFrameStats::logicMilliseconds() const { return frames_ ? logic_ * 1000 / frames_ : 0; }
double DesktopFrameStats::drawMilliseconds() const { return frames_ ? draw_ * 1000 / frames_ : 0; }

std::string DesktopFrameStats::Summary(unsigned cores) const {
  char text[160];
  std::snprintf(text, sizeof text, "frames %d, %.1f fps, logic %.2f ms, drawing %.2f ms a frame, %u cores",
                frames_, framesPerSecond(), logicMilliseconds(), drawMilliseconds(), cores);
  return text;
}

}  // namespace gv
