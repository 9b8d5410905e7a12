// The time line of tweens and sequences.
//
// A tween's time is `elapsed`, seconds into its loops (the delay is counted apart). Loop k covers
// [k d, (k + 1) d] with d the duration of one loop; a time exactly on a boundary belongs to the
// loop that ends there, so a finished tween renders the end of its last loop.
//
// [SECTION] Loops and positions
// [SECTION] Stepping
// [SECTION] Rendering values and sequences
#include "platform/tween/TweenPlayer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tween/TweenManager.hpp"
#include "platform/tween/TweenRecord.hpp"

namespace gv {
namespace {

// Summed frame times miss round numbers by a little: a 1 s tween stepped by 60 frames of 1/60 s
// ends on frame 60, as the routines' waits do.
constexpr double kTimeSlack = 1e-6;  // seconds

bool Interrupted(const TweenRecord& r, uint64_t epoch) { return r.killed || r.epoch != epoch; }

// [SECTION] Loops and positions

int64_t CompletedLoops(const TweenRecord& r, double elapsed) {
  if (r.duration <= 0) return 0;
  const auto n = static_cast<int64_t>(std::floor((elapsed + kTimeSlack) / r.duration));
  return r.loops < 0 ? n : std::min<int64_t>(n, r.loops);
}

int64_t LoopOf(const TweenRecord& r, double elapsed) {
  if (r.duration <= 0) return 0;
  int64_t n = CompletedLoops(r, elapsed);
  if (n > 0 && elapsed - static_cast<double>(n) * r.duration <= kTimeSlack) --n;
  return r.loops < 0 ? n : std::min<int64_t>(n, r.loops - 1);
}

// The loop of `elapsed` without a division when it is still `hint`'s (a step within its loop,
// the common case); the same answer as LoopOf.
int64_t LoopNear(const TweenRecord& r, double elapsed, int64_t hint) {
  const double d = r.duration;
  if (d > 0 && hint >= 0 && (r.loops < 0 || hint < r.loops)) {
    const double start = static_cast<double>(hint) * d;
    const bool afterStart = hint == 0 || elapsed > start + kTimeSlack;
    if (afterStart && elapsed <= start + d + kTimeSlack) return hint;
  }
  return LoopOf(r, elapsed);
}

// CompletedLoops for a time whose loop is known.
int64_t CompletedIn(const TweenRecord& r, double elapsed, int64_t loop) {
  if (r.duration <= 0) return 0;
  const int64_t n = loop + (elapsed >= static_cast<double>(loop + 1) * r.duration - kTimeSlack ? 1 : 0);
  return r.loops < 0 ? n : std::min<int64_t>(n, r.loops);
}

double PositionIn(const TweenRecord& r, int64_t loop, double elapsed) {
  return std::clamp(elapsed - static_cast<double>(loop) * r.duration, 0.0, static_cast<double>(r.duration));
}

bool Reversed(const TweenRecord& r, int64_t loop) { return r.loopType == LoopType::Yoyo && loop % 2 == 1; }

// A sequence's own time at a position of one of its loops: mirrored on the way back of a yoyo,
// then eased (Linear unless set).
double SequenceTime(const TweenRecord& r, int64_t loop, double position) {
  const double d = r.duration;
  if (d <= 0) return 0;
  const double at = Reversed(r, loop) ? d - position : position;
  if (r.ease == Ease::Linear) return at;
  return d * Easing::Evaluate(r.ease, static_cast<float>(at / d));
}

// Writes a plain tween's value (sequences render their children instead). Returns false when the
// setter changed or killed the tween.
inline bool RenderValue(TweenRecord& r, int64_t loop, double position) {
  if (!r.channel) return true;
  float t = r.duration > 0 ? static_cast<float>(position) / r.duration : 1.0f;
  if (Reversed(r, loop)) t = 1.0f - t;
  const uint64_t epoch = r.epoch;
  r.channel->Apply(Easing::Evaluate(r.ease, t), r.loopType == LoopType::Incremental ? loop : 0);
  return !Interrupted(r, epoch);
}

}  // namespace

double TweenPlayer::FullDuration(const TweenRecord& r) {
  if (r.duration <= 0) return 0;
  if (r.loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(r.duration) * r.loops;
}

// [SECTION] Stepping

void TweenPlayer::Advance(TweenRecord& r, double dt) {
  if (r.backwards) {
    if (!r.started || r.elapsed <= 0) {
      r.playing = false;
      return;
    }
    // Played back to its start, it waits there like a paused tween (it is not complete).
    if (Goto(r, r.elapsed - dt, false) && r.elapsed <= 0) r.playing = false;
    return;
  }
  if (!r.delayDone) {
    r.delayElapsed += dt;
    if (r.delayElapsed + kTimeSlack < r.delay) return;
    dt = std::max(0.0, r.delayElapsed - r.delay);
    r.delayDone = true;
  }
  if (r.complete) return;  // finished and kept (auto-kill off): nothing moves until told
  const double to = r.elapsed + dt;
  // Most steps stay inside the current loop of a plain tween: nothing but the value and OnUpdate.
  if (r.started && !r.sequence && to < static_cast<double>(r.loop + 1) * r.duration - kTimeSlack) {
    r.elapsed = to;
    const uint64_t epoch = ++r.epoch;
    const bool rendered = RenderValue(r, r.loop, to - static_cast<double>(r.loop) * r.duration);
    if (rendered && r.callbacks && !Interrupted(r, epoch)) r.Call(&TweenCallbacks::onUpdate, kOnUpdate);
    return;
  }
  Goto(r, to, false);
}

void TweenPlayer::Complete(TweenRecord& r) {
  if (r.complete) return;
  // Called again from a callback of this very completion (an OnUpdate that completes its
  // tween): the end is rendered already, going there again would run that OnUpdate again.
  if (r.running & kCompleting) {
    Finish(r);
    return;
  }
  r.running = static_cast<uint8_t>(r.running | kCompleting);
  r.delayDone = true;
  r.backwards = false;
  double end = FullDuration(r);
  if (!std::isfinite(end) && (r.started || Startup(r))) {
    // Looping for ever: the end of the first loop from here that ends on the end value.
    int64_t loop = LoopOf(r, r.elapsed);
    if (Reversed(r, loop)) ++loop;
    end = static_cast<double>(loop + 1) * r.duration;
  }
  if (std::isfinite(end) && Goto(r, end, false) && !r.complete && !r.killed) Finish(r);
  r.running = static_cast<uint8_t>(r.running & ~kCompleting);
}

void TweenPlayer::Restart(TweenRecord& r) {
  ++r.epoch;  // a step in progress (this is called from a callback) stops here
  r.complete = false;
  r.backwards = false;
  r.playing = true;
  r.delayElapsed = 0;
  r.delayDone = r.delay <= 0;
  r.elapsed = 0;
  r.loop = 0;
  if (!r.started) return;
  if (r.sequence) {
    RewindSequence(r);
  } else {
    Render(r, 0, 0, true);
  }
}

void TweenPlayer::Jump(TweenRecord& r, double seconds) {
  r.delayDone = true;
  Goto(r, seconds, true);
}

bool TweenPlayer::Startup(TweenRecord& r) {
  r.started = true;
  const uint64_t epoch = r.epoch;
  if (r.channel) r.channel->Startup(r.relative);  // reads the start value: game code
  return !Interrupted(r, epoch);
}

bool TweenPlayer::Goto(TweenRecord& r, double to, bool quiet) {
  if (!r.started && !Startup(r)) return false;
  const double full = FullDuration(r);
  to = std::clamp(to, 0.0, full);
  if (to > full - kTimeSlack) to = full;
  if (to < kTimeSlack) to = 0;  // played backwards onto the start
  const double from = r.elapsed;
  const bool forward = to >= from;
  const uint64_t epoch = ++r.epoch;
  r.elapsed = to;
  if (!forward) r.complete = false;

  const int64_t loopFrom = LoopNear(r, from, r.loop);
  const int64_t loopTo = LoopNear(r, to, loopFrom);
  r.loop = loopTo;
  if (r.sequence && loopFrom != loopTo && !CrossLoops(r, loopFrom, loopTo, quiet)) return false;
  if (!Render(r, loopTo, PositionIn(r, loopTo, to), quiet)) return false;
  if (quiet) return true;
  if (r.Has(&TweenCallbacks::onUpdate)) {
    r.Call(&TweenCallbacks::onUpdate, kOnUpdate);
    if (Interrupted(r, epoch)) return false;
  }
  if (!forward) return true;
  // A sequence has run the step callbacks of the loops it crossed; the last one is run here.
  int64_t steps = CompletedIn(r, to, loopTo) - CompletedIn(r, from, loopFrom);
  if (r.sequence) steps = std::min<int64_t>(steps, to >= full ? 1 : 0);
  if (full <= 0 && !r.complete) steps = 1;
  for (; steps > 0; --steps) {
    if (!r.Has(&TweenCallbacks::onStepComplete)) break;
    r.Call(&TweenCallbacks::onStepComplete, kOnStepComplete);
    if (Interrupted(r, epoch)) return false;
  }
  if (to >= full && !r.complete) return Finish(r);
  return true;
}

bool TweenPlayer::Finish(TweenRecord& r) {
  r.complete = true;
  const uint64_t epoch = r.epoch;
  if (r.Has(&TweenCallbacks::onComplete)) {
    r.Call(&TweenCallbacks::onComplete, kOnComplete);
    if (Interrupted(r, epoch)) return false;  // restarted, jumped or killed by its own OnComplete
  }
  if (r.autoKill && !r.nested()) manager_.Kill(r, true);
  return true;
}

// [SECTION] Rendering values and sequences

bool TweenPlayer::Render(TweenRecord& r, int64_t loop, double position, bool quiet) {
  if (r.sequence) return RenderSequence(r, SequenceTime(r, loop, position), quiet);
  return RenderValue(r, loop, position);
}

bool TweenPlayer::RenderSequence(TweenRecord& r, double at, bool quiet) {
  SequenceData& s = *r.sequence;
  const uint64_t epoch = r.epoch;
  if (at < s.rendered) {
    while (s.nextCall > 0 && s.calls[s.nextCall - 1].at > at + kTimeSlack) --s.nextCall;
    s.rendered = at;
    return RenderItems(r, at, true, quiet);
  }
  // Callbacks in time order between the children: the tweens before a callback have reached
  // their state at its time when it runs.
  while (s.nextCall < s.calls.size() && s.calls[s.nextCall].at <= at + kTimeSlack) {
    const size_t i = s.nextCall++;
    if (!RenderItems(r, s.calls[i].at, false, quiet)) return false;
    s.rendered = s.calls[i].at;
    if (!quiet && s.calls[i].fn) {
      s.calls[i].fn();
      if (Interrupted(r, epoch)) return false;
    }
  }
  s.rendered = at;
  return RenderItems(r, at, false, quiet);
}

bool TweenPlayer::RenderItems(TweenRecord& r, double at, bool reverse, bool quiet) {
  const SequenceData& s = *r.sequence;
  const uint64_t epoch = r.epoch;
  const size_t n = s.items.size();
  for (size_t j = 0; j < n; ++j) {
    const SequenceItem& item = s.items[reverse ? n - 1 - j : j];
    TweenRecord& child = manager_.at(item.slot);
    if (!child.live()) continue;
    if (manager_.TargetGone(child)) {
      manager_.Kill(child, false);
      continue;
    }
    double local = at - item.start;
    if (local < -kTimeSlack) {
      if (!child.started || child.elapsed <= 0) continue;  // not reached yet, or already back at its start
      local = 0;
    }
    local = std::clamp(local, 0.0, item.length);
    if (child.started && local == child.elapsed) continue;
    Goto(child, local, quiet);
    if (Interrupted(r, epoch)) return false;
  }
  return true;
}

bool TweenPlayer::CrossLoops(TweenRecord& r, int64_t fromLoop, int64_t toLoop, bool quiet) {
  const uint64_t epoch = r.epoch;
  const double d = r.duration;
  const bool restart = r.loopType != LoopType::Yoyo;  // incremental sequences restart
  for (int64_t k = fromLoop; k < toLoop; ++k) {
    if (!RenderSequence(r, SequenceTime(r, k, d), quiet)) return false;
    if (!quiet && r.Has(&TweenCallbacks::onStepComplete)) {
      r.Call(&TweenCallbacks::onStepComplete, kOnStepComplete);
      if (Interrupted(r, epoch)) return false;
    }
    if (restart && !RewindSequence(r)) return false;
  }
  for (int64_t k = fromLoop; k > toLoop; --k) {  // played backwards over loop starts
    if (!RenderSequence(r, SequenceTime(r, k, 0), quiet)) return false;
    if (restart && !RenderSequence(r, SequenceTime(r, k - 1, d), true)) return false;
  }
  return true;
}

bool TweenPlayer::RewindSequence(TweenRecord& r) {
  SequenceData& s = *r.sequence;
  s.rendered = 0;
  const bool ok = RenderItems(r, 0, true, true);
  s.nextCall = 0;  // the callbacks of the next loop run again, also those at its very start
  return ok;
}

}  // namespace gv
