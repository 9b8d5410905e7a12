/*
 * Charges the time since the previous mark to the named pass and logs the mean of each pass every
 * 30 frames. A mark therefore belongs after the work it measures.
 */
#include "platform/render/PassTimer.hpp"

#include <cstdlib>
#include <cstring>

#include "platform/core/Log.hpp"
#include "platform/render/Gl.hpp"

namespace gv {
namespace {
constexpr int kFramesPerReport = 30;
}

PassTimer::PassTimer() {
  const char* flag = std::getenv("GUNVALE_PASS_TIMES");
  on_ = flag && std::strcmp(flag, "1") == 0;
  last_ = std::chrono::steady_clock::now();
}

void PassTimer::Mark(const char* pass) {
  if (!on_) return;
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(now - last_).count();
  last_ = now;
  // Names are compared by content, but only the pointer is kept, so the string must outlive the
  // timer.
  for (Pass& p : passes_)
    if (std::strcmp(p.name, pass) == 0) {
      p.totalMs += ms;
      return;
    }
  passes_.push_back({pass, ms});
}

void PassTimer::EndFrame() {
  if (!on_) return;
  Mark("between frames");
  if (++frames_ < kFramesPerReport) return;
  std::string line = "pass times (ms a frame):";
  for (Pass& p : passes_) {
    line += Cat(" ", p.name, " ", p.totalMs / frames_, ";");
    // The entry stays with its total at zero, which keeps the passes in the same order from report
    // to report.
    p.totalMs = 0;
  }
  Log::Info(line);
  frames_ = 0;
}

}  // namespace gv
