#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/tween/Easing.hpp"
#include "platform/tween/TweenChannel.hpp"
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
  std::vector<SequenceItem> items;       // insertion order: later items win on shared values
  std::vector<SequenceCallback> calls;   // by time, insertion order among equal times
  double lastStart = 0;                  // where Join places the next tween
  size_t nextCall = 0;                   // first callback not yet run in this loop
  double rendered = 0;                   // sequence time of the last render
};

// The callbacks of a record that are running right now (they may nest: an OnUpdate that calls
// Complete runs OnComplete inside it). A callback is never replaced while it runs.
// kCompleting marks a Complete in progress.
enum CallbackBit : uint8_t { kOnUpdate = 1, kOnStepComplete = 2, kOnComplete = 4, kOnKill = 8, kCompleting = 16 };

struct TweenRecord {
  // [SECTION] Identity and state
  uint64_t serial = 0;            // 0: a free slot
  uint64_t epoch = 0;             // moves on with every jump, kill and restart; see TweenPlayer
  int64_t createdFrame = 0;       // the first step is taken in the frame after this one
  uint32_t parent = kNoSlot;      // the sequence that owns this tween, if any
  bool killed = false;
  bool started = false;           // start values read (first step after the delay)
  bool playing = true;
  bool complete = false;
  bool backwards = false;
  bool delayDone = false;
  uint8_t running = 0;            // CallbackBit of the callbacks running now

  // [SECTION] Settings
  bool autoKill = true;
  bool realTime = false;
  bool relative = false;
  Ease ease = Easing::kDefault;
  LoopType loopType = LoopType::Restart;
  int loops = 1;                  // -1: for ever
  float duration = 0;             // seconds of one loop
  float delay = 0;                // seconds before the first loop
  ObjectId target;                // killed, silently, once this object is destroyed ...
  ObjectId targetObject;          // ... or the game object it belongs to
  std::string id;

  // [SECTION] Time
  double delayElapsed = 0;        // seconds
  double elapsed = 0;             // seconds into the loops, 0 .. duration x loops

  // [SECTION] What it changes and what it calls
  std::unique_ptr<TweenChannel> channel;  // null for sequences and delayed calls
  std::unique_ptr<SequenceData> sequence;
  std::function<void()> onUpdate, onStepComplete, onComplete, onKill;

  bool live() const { return serial != 0 && !killed; }
  // Runs one callback of this record, if set, marked as running meanwhile.
  void Call(std::function<void()> TweenRecord::*fn, CallbackBit bit) {
    if (!(this->*fn)) return;
    const uint8_t was = running;
    running = static_cast<uint8_t>(running | bit);
    (this->*fn)();
    running = was;
  }
  bool nested() const { return parent != kNoSlot; }
};

}  // namespace gv
