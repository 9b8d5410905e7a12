#pragma once

#include "app/ReplayFile.hpp"

namespace gv {

// What the frame loops (headless and the window's) ask around each step: a recording keeps the
// frame's length and inputs, a replay gives them back. Without one a loop steps as it measures.
class FrameInputs {
 public:
  virtual ~FrameInputs() = default;
  // Before a frame's step, with the length the loop measured; the length to step.
  virtual double BeforeStep(double measuredDelta) = 0;
  virtual void AfterStep() {}
  // True while the window's own mouse and keys are kept from the game: a replay feeds its own.
  virtual bool ownsInput() const { return false; }
  // What the window delivered to the game besides finger events (those the touch input's tap sees).
  virtual void OnKey(const ReplayKey&) {}
  virtual void OnFocusLost() {}
  virtual void OnLowMemory() {}
};

}  // namespace gv
