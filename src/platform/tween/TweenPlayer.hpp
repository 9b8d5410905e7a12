#pragma once

#include <cstdint>

namespace gv {

class TweenManager;
struct TweenRecord;

// Moves tweens and sequences along their time line: delay, loops, yoyo, completion, playing
// backwards, and the children and callbacks of sequences. Internal to the tween package.
//
// Every callback (and every setter) may kill, restart, complete or jump the tween that called it,
// or any other: each record carries an epoch that such a change moves on, and a step stops as soon
// as its record's epoch is no longer the one it started with.
class TweenPlayer {
 public:
  explicit TweenPlayer(TweenManager& manager) : manager_(manager) {}

  // One frame of a top-level tween: `dt` seconds of its clock, forwards or backwards.
  void Advance(TweenRecord& r, double dt);
  // To the end, with the callbacks that lie on the way and OnComplete once; auto-kill applies.
  // A tween looping for ever jumps to the end value of its current loop.
  void Complete(TweenRecord& r);
  // Back to the start values (without callbacks), playing forwards, the delay to wait again.
  void Restart(TweenRecord& r);
  // A jump without callbacks to `seconds` into the loops; the delay counts as over.
  void Jump(TweenRecord& r, double seconds);
  // Seconds of all loops: duration x loops, infinity for a tween looping for ever, 0 for a tween
  // of no duration (which finishes on its first step, whatever its loops).
  static double FullDuration(const TweenRecord& r);

 private:
  // Moves the record to `to` seconds into its loops, renders it, then runs the callbacks unless
  // `quiet`. Returns false when something changed or killed the record on the way.
  bool Goto(TweenRecord& r, double to, bool quiet);
  bool Startup(TweenRecord& r);
  bool Render(TweenRecord& r, int64_t loop, double position, bool quiet);
  bool RenderSequence(TweenRecord& r, double at, bool quiet);
  bool RenderItems(TweenRecord& r, double at, bool reverse, bool quiet);
  bool CrossLoops(TweenRecord& r, int64_t fromLoop, int64_t toLoop, bool quiet);
  bool RewindSequence(TweenRecord& r);
  bool Finish(TweenRecord& r);

  TweenManager& manager_;
};

}  // namespace gv
