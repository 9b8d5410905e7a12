#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/TweenChannelSlot.hpp"
#include "platform/tween/TweenTypes.hpp"

namespace gv {

// Internal to the tween package: the state of one tween or sequence in the manager's pool.
// Game code holds a Tween or Sequence handle instead.

inline constexpr uint32_t kNoSlot = 0xffffffffu;

// A tween placed in a sequence: its own time 0 is `start` seconds into the sequence (its delay
// included), and it lasts `length` seconds (all its loops).
struct SequenceItem {
  uint32_t slot = kNoSlot;
  double start = 0;
  double length = 0;
};

struct SequenceCallback {
  double at = 0;  // seconds into the sequence
  std::function<void()> fn;
};

struct SequenceData {
  std::vector<SequenceItem> items;      // insertion order: later items win on shared values
  std::vector<SequenceCallback> calls;  // by time, insertion order among equal times
  double lastStart = 0;                 // where Join places the next tween
  size_t nextCall = 0;                  // first callback not yet run in this loop
  double rendered = 0;                  // sequence time of the last render
};

// The callbacks of a record that are running right now (they may nest: an OnUpdate that calls
// Complete runs OnComplete inside it). A callback is never replaced while it runs.
// kCompleting marks a Complete in progress.
enum CallbackBit : uint8_t {
  kOnUpdate = 1,
  kOnStepComplete = 2,
  kOnComplete = 4,
  kOnKill = 8,
  kCompleting = 16
};

// Kept apart, made when the first one is set: most tweens have none, and what a step reads (the
// fields below and the channel in its slot) stays within the record's first three cache lines.
struct TweenCallbacks {
  std::function<void()> onUpdate, onStepComplete, onComplete, onKill;
};
using TweenCallback = std::function<void()> TweenCallbacks::*;

struct TweenRecord {
  // [SECTION] Read by every step
  uint64_t serial = 0;        // 0: a free slot
  uint64_t epoch = 0;         // moves on with every jump, kill and restart; see TweenPlayer
  int64_t createdFrame = 0;   // the first step is taken in the frame after this one
  double elapsed = 0;         // seconds into the loops, 0 .. duration x loops
  int64_t loop = 0;           // the loop `elapsed` lies in (a hint kept by TweenPlayer)
  double delayElapsed = 0;    // seconds
  float duration = 0;         // seconds of one loop
  float delay = 0;            // seconds before the first loop
  int loops = 1;              // -1: for ever
  uint32_t parent = kNoSlot;  // the sequence that owns this tween, if any
  ObjectId targetObject;      // killed, silently, once this game object is destroyed ...
  ObjectId target;            // ... or this component of it (a behaviour, not its transform)
  bool checkTarget = false;   // `target` is a component that can go before its object
  bool killed = false;
  bool started = false;  // start values read (first step after the delay)
  bool playing = true;
  bool complete = false;
  bool backwards = false;
  bool delayDone = false;
  bool autoKill = true;
  bool realTime = false;
  bool relative = false;
  Ease ease = Easing::kDefault;
  LoopType loopType = LoopType::Restart;
  uint8_t running = 0;                        // CallbackBit of the callbacks running now
  std::unique_ptr<TweenCallbacks> callbacks;  // null until one is set
  TweenChannelSlot channel;                   // empty for sequences and delayed calls

  // [SECTION] Read seldom
  std::unique_ptr<SequenceData> sequence;
  std::string id;

  bool live() const { return serial != 0 && !killed; }
  bool nested() const { return parent != kNoSlot; }
  bool Has(TweenCallback fn) const { return callbacks && (callbacks.get()->*fn); }
  TweenCallbacks& Callbacks() {
    if (!callbacks) callbacks = std::make_unique<TweenCallbacks>();
    return *callbacks;
  }
  // Runs one callback of this record, if set, marked as running meanwhile.
  void Call(TweenCallback fn, CallbackBit bit) {
    if (!Has(fn)) return;
    const uint8_t was = running;
    running = static_cast<uint8_t>(running | bit);
    (callbacks.get()->*fn)();
    running = was;
  }
};

}  // namespace gv
