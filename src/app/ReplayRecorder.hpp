#pragma once

#include "app/FrameInputs.hpp"
#include "app/ReplayFile.hpp"
#include "app/Script.hpp"

namespace gv {

class World;

// Records a run for `--record`: each frame's length and what was fed to the game before it (the
// finger events of every source, as the touch input's tap sees them; the keys, focus loss and low
// memory the window delivered; the screen when its size changed) and the clock steps a script
// made during it.
class ReplayRecorder final : public FrameInputs {
 public:
  bool Open(const std::filesystem::path& file, const ReplayHeader& header, std::string& error);
  // Listens to the world's touch input from here on.
  void Attach(World& world);
  // A script moved the calendar clock (during a frame's update).
  void OnClockStep(const ReplayClockStep& step);
  bool Close(std::string& error);
  // Whether a replay holds what a script step of this kind does: the pad's buttons and sticks, the
  // window's focus and the network, which reach the game past the inputs it records, do not yet.
  static bool Records(ScriptStep::Kind kind) {
    using K = ScriptStep::Kind;
    return kind != K::Pad && kind != K::PadAxis && kind != K::Focus && kind != K::Network;
  }

  double BeforeStep(double measuredDelta) override;
  void AfterStep() override;
  void OnKey(const ReplayKey& key) override { next_.keys.push_back(key); }
  void OnFocusLost() override { next_.focusLost = true; }
  void OnLowMemory() override { next_.lowMemory = true; }

 private:
  ReplayWriter writer_;
  World* world_ = nullptr;
  ReplayFrame next_;     // inputs fed since the last step: they reach the next frame
  ReplayFrame current_;  // the frame being stepped
  bool inStep_ = false;
  std::pair<int, int> screen_{0, 0};
};

}  // namespace gv
