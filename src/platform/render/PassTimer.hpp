#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace gv {

// Wall-clock milliseconds per pass of the frame, for finding where software GL spends its time:
// switched on by GUNVALE_PASS_TIMES=1 in the environment. Each mark waits for the GL to finish
// (glFinish), so the figures add up to the frame but the frames themselves get slower; off, a
// mark costs nothing. The means go to the log every few seconds of frames.
class PassTimer {
 public:
  PassTimer();
  bool on() const { return on_; }
  // The time since the last mark (or the frame's start) goes to `pass`.
  void Mark(const char* pass);
  // Closes the frame: the next mark measures from here.
  void EndFrame();

 private:
  struct Pass {
    const char* name;
    double totalMs = 0;
  };
  bool on_ = false;
  int frames_ = 0;
  std::chrono::steady_clock::time_point last_;
  std::vector<Pass> passes_;
};

}  // namespace gv
