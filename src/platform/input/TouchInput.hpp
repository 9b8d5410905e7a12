#pragma once

#include <functional>
#include <vector>

#include "platform/core/World.hpp"
#include "platform/input/FingerEvent.hpp"
#include "platform/input/Touch.hpp"

namespace gv {

// The touches of the current frame, made from finger events fed by a source: injection in
// headless runs and tests, the mouse as finger 0 on the desktop. Events wait in a queue and are
// turned into this frame's touches at the start of the frame (before the UI events), so every
// reader of one frame sees the same touches.
//
// No press and no move is lost: a finger that lands and lifts between two frames gives a Began
// frame and then an Ended frame, and one that lands, moves and lifts gives Began, Moved, Ended.
// Once a finger has Began or Ended in a frame, its later events wait for the next frame, and so
// does a lift after a move; several moves of one finger within a frame add up to one Moved touch.
// An Ended touch is where the finger lifted, with no movement of its own.
class TouchInput final : public WorldModule {
 public:
  void OnFrameStart() override { Advance(); }

  void Down(int fingerId, Vector2 point);
  void Move(int fingerId, Vector2 point);
  void Up(int fingerId);
  void Up(int fingerId, Vector2 point);
  void Cancel(int fingerId);

  // In the order the fingers landed: touch 0 is the finger that touched first.
  const std::vector<Touch>& touches() const { return touches_; }

  // Sees every event as it is fed, whoever feeds it (a recording of the run listens here).
  std::function<void(const FingerEvent&)> tap;
  // The finger the desktop's mouse drives (-1: none, as headless): the aim reads its drags with
  // the mouse's own sensitivity.
  int mouseFinger = -1;

 private:
  using Kind = FingerEvent::Kind;
  using Event = FingerEvent;

  void Feed(const Event& e);

  void Advance();
  // Applies one event to this frame's touches; false when it must wait for the next frame.
  bool Apply(const Event& e, std::vector<int>& settled);
  Touch* Find(int fingerId);

  std::vector<Touch> touches_;
  std::vector<Event> pending_;
};

}  // namespace gv
