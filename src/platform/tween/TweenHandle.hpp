#pragma once

#include <functional>
#include <string>

#include "platform/tween/Easing.hpp"
#include "platform/tween/TweenTypes.hpp"

namespace gv {

class Object;
struct TweenRecord;

// A tween as user code keeps it: a generation-checked id, never a pointer. Once the tween has been
// killed (by Kill, by finishing with auto-kill on, or because its target was destroyed) the handle
// reports it inactive and every call on it does nothing. Copies name the same tween.
//
// A tween placed in a sequence belongs to the sequence: control it through the sequence.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : id_(id) {}

  TweenId id() const { return id_; }
  bool operator==(const TweenHandle& other) const { return id_ == other.id_; }

  // [SECTION] Control
  // Ends the tween. With `complete` it first jumps to its end value and calls OnComplete (once:
  // not again when it had already completed). OnKill runs in both cases.
  void Kill(bool complete = false);
  // To the end, calling what lies on the way and OnComplete; auto-kill then applies. A tween
  // looping for ever jumps to the end value of its current loop.
  void Complete();
  void Pause();
  // Resumes in the direction it was playing.
  void Play();
  void PlayForward();
  // Plays back towards the start values; there it waits, paused (it does not complete).
  void PlayBackwards();
  // From the start values captured at its first step, with its delay, playing forwards.
  void Restart();
  // Jumps to `seconds` into its loops without calling anything.
  void Goto(float seconds, bool andPlay = false);

  // [SECTION] State
  // Alive: not killed yet. A finished tween with auto-kill off stays active.
  bool IsActive() const;
  // Active, not paused and not finished (the delay counts as playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  float Elapsed() const;   // seconds into its loops, delay not included
  float Duration() const;  // seconds of one loop
  int CompletedLoops() const;

 protected:
  // The settings behind TweenSettings. Timing settings (loops, delay) are refused on a tween that
  // is already inside a sequence: its place there was measured when it was added.
  void ApplyEase(Ease ease) const;
  void ApplyLoops(int loops, LoopType type) const;
  void ApplyDelay(float seconds) const;
  void ApplyRelative(bool relative) const;
  void ApplyUpdate(bool realTime) const;
  void ApplyAutoKill(bool autoKill) const;
  void ApplyId(std::string id) const;
  void ApplyTarget(const Object* target) const;
  void ApplyOnUpdate(std::function<void()> fn) const;
  void ApplyOnStepComplete(std::function<void()> fn) const;
  void ApplyOnComplete(std::function<void()> fn) const;
  void ApplyOnKill(std::function<void()> fn) const;

  TweenRecord* Live() const;
  // Live and top-level; logs once when a tween inside a sequence is controlled directly.
  TweenRecord* Controllable(const char* what) const;

 private:
  TweenId id_;
};

}  // namespace gv
