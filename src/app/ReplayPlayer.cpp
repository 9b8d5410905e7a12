/*
 * Walks the replay's lines in order: BeforeStep feeds the current line's inputs and returns its
 * recorded length, ReplayClock takes the line's clock steps during the update, and AfterStep moves
 * on once the line's repeats are used up. Calls must come in pairs, since the repeat count decides
 * whether inputs are fed. After the last line, measured lengths pass through and nothing more is
 * injected.
 */
#include "app/ReplayPlayer.hpp"

#include "platform/core/WallClock.hpp"
#include "platform/device/Device.hpp"
#include "platform/input/Input.hpp"

namespace gv {

ReplayPlayer::ReplayPlayer(ReplayFile replay)
    : replay_(std::move(replay)), screen_{replay_.header.screenWidth, replay_.header.screenHeight} {}

double ReplayPlayer::BeforeStep(double measuredDelta) {
  if (finished()) return measuredDelta;
  const ReplayFrame& f = replay_.frames[frame_];
  if (f.screen) screen_ = *f.screen;
  // Every frame: a window resized by hand must not change the screen the recorded run saw.
  Screen::SetResolution(screen_.first, screen_.second);
  // A run's inputs go in once: a line with repeat 3 returns its length three times but injects on
  // the first only.
  if (repeatDone_ == 0) {
    for (const FingerEvent& e : f.fingers) {
      switch (e.kind) {
        case FingerEvent::Kind::Down: Input::InjectDown(e.fingerId, e.point); break;
        case FingerEvent::Kind::Move: Input::InjectMove(e.fingerId, e.point); break;
        case FingerEvent::Kind::Up: Input::InjectUp(e.fingerId); break;
        case FingerEvent::Kind::Cancel: Input::InjectCancel(e.fingerId); break;
      }
    }
    for (const ReplayKey& k : f.keys) shortcuts_.OnKey(k.key, k.down, k.repeat);
    if (f.focusLost) shortcuts_.OnFocusLost();
    if (f.lowMemory) Device::NotifyLowMemory();
    clock_ = f.clock;
  }
  return f.delta;
}

void ReplayPlayer::AfterStep() {
  if (finished()) return;
  // Steps that nobody took end with their frame, so they cannot move the clock in a later one.
  clock_.clear();
  if (++repeatDone_ >= replay_.frames[frame_].repeat) {
    repeatDone_ = 0;
    ++frame_;
  }
}

std::vector<ReplayClockStep> ReplayPlayer::TakeClockSteps() { return std::exchange(clock_, {}); }

Routine ReplayClock::Run() {
  for (;;) {
    if (player)
      for (const ReplayClockStep& c : player->TakeClockSteps()) {
        if (c.advanceSeconds) WallClock::Advance(*c.advanceSeconds);
        if (c.utcOffsetMinutes) WallClock::SetUtcOffset(*c.utcOffsetMinutes * 60);
      }
    co_await nextFrame();
  }
}

}  // namespace gv
