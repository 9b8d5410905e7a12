#pragma once

#include <string>

namespace gv {

// Wall-clock cost of the window's frames, split into game logic (the world's step) and drawing
// (the renderer and the buffer swap), for the log line at the end of a run and the drawing
// benchmark. Frames before `warmUpSeconds` of the run (the loading panel, first uploads) are
// left out.
class DesktopFrameStats {
 public:
  static constexpr double kWarmUpSeconds = 3;  // of the unscaled clock

  void Add(double runSeconds, double logicSeconds, double drawSeconds);
  int frames() const { return frames_; }
  double framesPerSecond() const;
  double logicMilliseconds() const;  // mean a frame
  double drawMilliseconds() const;   // mean a frame
  // "frames 412, 68.3 fps, logic 4.1 ms, drawing 10.5 ms a frame, 2 cores"
  std::string Summary(unsigned cores) const;

 private:
  int frames_ = 0;
  double logic_ = 0, draw_ = 0, total_ = 0;  // seconds
};

}  // namespace gv
