#include "platform/input/TouchInput.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool Lifted(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

}  // namespace

void TouchInput::Feed(const Event& e) {
  if (tap) tap(e);
  pending_.push_back(e);
}

void TouchInput::Down(int fingerId, Vector2 point) { Feed({Kind::Down, fingerId, point}); }
void TouchInput::Move(int fingerId, Vector2 point) { Feed({Kind::Move, fingerId, point}); }
void TouchInput::Up(int fingerId) { Feed({Kind::Up, fingerId, {}}); }
void TouchInput::Up(int fingerId, Vector2 point) {
  // Lifting elsewhere is a move there and a lift: code that reads only Moved touches sees the move.
  Move(fingerId, point);
  Up(fingerId);
}
void TouchInput::Cancel(int fingerId) { Feed({Kind::Cancel, fingerId, {}}); }

Touch* TouchInput::Find(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void TouchInput::Advance() {
  std::erase_if(touches_, [](const Touch& t) { return Lifted(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero;
  }
  // Fingers whose phase for this frame is final; their later events keep their order and wait.
  std::vector<int> settled;
  std::vector<Event> waiting;
  for (const Event& e : pending_) {
    if (Contains(settled, e.fingerId) || !Apply(e, settled)) waiting.push_back(e);
  }
  pending_ = std::move(waiting);
}

bool TouchInput::Apply(const Event& e, std::vector<int>& settled) {
  Touch* t = Find(e.fingerId);
  if (e.kind == Kind::Down) {
    if (t) {
      Log::Warning(Cat("TouchInput: finger ", e.fingerId, " put down while already down; taken as a move"));
      return Apply({Kind::Move, e.fingerId, e.point}, settled);
    }
    touches_.push_back({e.fingerId, TouchPhase::Began, e.point, Vector2::zero});
    settled.push_back(e.fingerId);
    return true;
  }
  if (!t) {
    Log::Warning(Cat("TouchInput: finger ", e.fingerId, " moved or lifted while not down; ignored"));
    return true;
  }
  if (e.kind == Kind::Move) {
    t->deltaPosition += e.point - t->position;
    t->position = e.point;
    if (t->deltaPosition != Vector2::zero) t->phase = TouchPhase::Moved;
    return true;
  }
  // A finger that moved in this frame lifts in the next one, so the move is seen as a move.
  if (t->phase == TouchPhase::Moved) return false;
  t->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
  settled.push_back(e.fingerId);
  return true;
}

}  // namespace gv
