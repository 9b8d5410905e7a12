/*
 * Gathers inputs in next_ between steps; BeforeStep moves them into current_ with the measured
 * length, and AfterStep hands current_ to the writer, so each pair of calls adds one frame. Open
 * comes first, as it sets the screen size that later sizes are compared with.
 */
#include "app/ReplayRecorder.hpp"

#include "platform/core/World.hpp"
#include "platform/input/Screen.hpp"
#include "platform/input/TouchInput.hpp"

namespace gv {

bool ReplayRecorder::Open(const std::filesystem::path& file, const ReplayHeader& header, std::string& error) {
  screen_ = {header.screenWidth, header.screenHeight};
  return writer_.Open(file, header, error);
}

void ReplayRecorder::Attach(World& world) {
  world_ = &world;
  world.module<TouchInput>().tap = [this](const FingerEvent& e) { next_.fingers.push_back(e); };
}

void ReplayRecorder::OnClockStep(const ReplayClockStep& step) {
  // A step made inside a frame's update is replayed inside the same frame.
  (inStep_ ? current_ : next_).clock.push_back(step);
}

double ReplayRecorder::BeforeStep(double measuredDelta) {
  const std::pair<int, int> screen{Screen::width(), Screen::height()};
  if (screen != screen_) {
    next_.screen = screen;
    screen_ = screen;
  }
  current_ = std::move(next_);
  next_ = ReplayFrame{};
  current_.delta = measuredDelta;
  inStep_ = true;
  return measuredDelta;
}

void ReplayRecorder::AfterStep() {
  inStep_ = false;
  writer_.Add(current_);
  current_ = ReplayFrame{};
}

bool ReplayRecorder::Close(std::string& error) {
  // The tap captures this recorder, so it comes off here; an attached world must still be alive at
  // this point.
  if (world_) world_->module<TouchInput>().tap = nullptr;
  world_ = nullptr;
  return writer_.Close(error);
}

}  // namespace gv
