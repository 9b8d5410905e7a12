#pragma once

#include <vector>

#include "app/DesktopShortcuts.hpp"
#include "app/FrameInputs.hpp"
#include "app/ReplayFile.hpp"
#include "platform/core/Core.hpp"

namespace gv {

// Plays a recorded run back for `--replay`: before each frame it feeds the frame's inputs as the
// recording saw them fed (finger events into the touch input's queue, keys to the desktop's
// shortcuts, focus loss, low memory, the screen's size) and steps the recorded length, so the
// run takes the same course in a window or headless. The window's own mouse and keys are kept out.
class ReplayPlayer final : public FrameInputs {
 public:
  explicit ReplayPlayer(ReplayFile replay);

  double BeforeStep(double measuredDelta) override;
  void AfterStep() override;
  bool ownsInput() const override { return true; }

  bool finished() const { return frame_ >= replay_.frames.size(); }
  const ReplayHeader& header() const { return replay_.header; }
  // The clock steps of the frame being stepped, handed out once (ReplayClock applies them).
  std::vector<ReplayClockStep> TakeClockSteps();

 private:
  ReplayFile replay_;
  size_t frame_ = 0;   // the line being played
  int repeatDone_ = 0;  // frames of its run already stepped
  std::pair<int, int> screen_;
  std::vector<ReplayClockStep> clock_;
  DesktopShortcuts shortcuts_;
};

// Applies a replay's clock steps in the part of the frame where a script's routine made them: it
// is made where the script's runner is made, so its routine runs at the runner's turn.
class ReplayClock : public Behaviour {
 public:
  ReplayPlayer* player = nullptr;

 protected:
  void Start() override { StartCoroutine(Run()); }

 private:
  Routine Run();
};

}  // namespace gv
