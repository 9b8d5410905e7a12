/*
 * Lays child tweens and callbacks out on the time line of one tween record. The record's duration
 * doubles as the append position: Append and AppendCallback start there, and whatever reaches
 * further pushes it out. Place and AddCall do the real work and first ask Buildable, so a call on
 * a dead, started or nested sequence changes nothing.
 */
#include "platform/tween/Sequence.hpp"

#include <algorithm>

#include "platform/core/Assert.hpp"
#include "platform/core/Log.hpp"
#include "platform/tween/TweenManager.hpp"

namespace gv {
namespace {

// The sequence's record if it can still be built.
TweenRecord* Buildable(TweenManager& manager, TweenId id) {
  TweenRecord* s = manager.Find(id);
  if (!s || !s->sequence) return nullptr;
  // A started sequence is already being played and a nested one has had its length copied into its
  // parent, so growth now would go unnoticed there.
  if (s->started || s->nested()) {
    GV_ASSERT(
        false,
        "a sequence was changed after it started or was put into another sequence: build it whole first");
    return nullptr;
  }
  return s;
}

}  // namespace

Sequence Sequence::Create() { return Sequence(TweenManager::Current().CreateSequence()); }

void Sequence::Place(const TweenHandle& tween, double atSeconds) {
  TweenManager& manager = TweenManager::Current();
  TweenRecord* s = Buildable(manager, id());
  if (!s) return;
  TweenRecord* child = manager.Find(tween.id());
  if (!child) {
    Log::Warning("a dead tween was added to a sequence: ignored");
    return;
  }
  // The first test stops a sequence from being put into itself.
  if (child == s || child->nested() || child->started) {
    GV_ASSERT(false, "a tween added to a sequence must be new: not started, not in another sequence");
    return;
  }
  // This has to come before the length is taken, since an endless loop has no finite one.
  if (child->loops < 0) {
    Log::Warning("a tween looping for ever was added to a sequence: it runs once there");
    child->loops = 1;
  }
  // The child's delay moves its start, but lastStart keeps the time without it. A 1 s tween with a
  // 0.5 s delay placed at 2 runs from 2.5 to 3.5, and a tween joined to it counts from 2.
  const double start = atSeconds + child->delay;
  const double length = TweenPlayer::FullDuration(*child);
  s->sequence->items.push_back({tween.id().slot, start, length});
  s->sequence->lastStart = atSeconds;
  s->duration = std::max(s->duration, static_cast<float>(start + length));
  manager.Nest(*child, id().slot);
}

void Sequence::AddCall(double atSeconds, std::function<void()> fn) {
  TweenManager& manager = TweenManager::Current();
  TweenRecord* s = Buildable(manager, id());
  if (!s) return;
  auto& calls = s->sequence->calls;
  // After the callbacks of the same time: they run in the order they were added.
  auto at = std::upper_bound(calls.begin(), calls.end(), atSeconds,
                             [](double t, const SequenceCallback& c) { return t < c.at; });
  // The list stays sorted by time. A callback past the end stretches the sequence: one at 5 s in a
  // 3 s sequence makes it 5 s long, and the next Append starts there.
  calls.insert(at, SequenceCallback{atSeconds, std::move(fn)});
  s->duration = std::max(s->duration, static_cast<float>(atSeconds));
}

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (TweenRecord* s = TweenManager::Current().Find(id())) Place(tween, s->duration);
  return *this;
}

// Intervals and callbacks leave lastStart alone, so a Join after AppendInterval still lines up
// with the tween before the interval.
Sequence& Sequence::Join(const TweenHandle& tween) {
  if (TweenRecord* s = TweenManager::Current().Find(id()); s && s->sequence)
    Place(tween, s->sequence->lastStart);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
  Place(tween, std::max(0.0f, atSeconds));
  return *this;
}

// An interval is no item of its own, only added duration; a negative one counts as 0.
Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenRecord* s = Buildable(TweenManager::Current(), id())) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (TweenRecord* s = TweenManager::Current().Find(id())) AddCall(s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  AddCall(std::max(0.0f, atSeconds), std::move(fn));
  return *this;
}

}  // namespace gv
