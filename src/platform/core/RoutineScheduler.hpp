#pragma once

#include <vector>

#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class Clock;

// Runs the routines of one world, in the order they were started. Internal to the core: game
// code starts and stops routines through its Behaviour.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the routine up to its first wait, as a routine started from game code is expected to.
  RoutineId Start(ObjectId owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(ObjectId owner);
  bool IsRunning(RoutineId id) const;
  size_t runningCount() const;

  // Resumes every routine whose wait has ended. Routines started during the pass wait for the
  // next one; stopped and finished routines are freed at the end of it.
  void Tick();
  void StopEverything();

  // For the awaiters: the clock, and the owner of the routine being resumed.
  const Clock& clock() const { return clock_; }
  ObjectId currentOwner() const { return currentOwner_; }

 private:
  struct Entry {
    uint64_t id = 0;
    ObjectId owner;
    Routine::Handle handle;
    bool stopped = false;
  };

  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;
  bool WaitEnded(const Routine::promise_type& p) const;
  void Resume(size_t index);
  void Compact();

  const Clock& clock_;
  std::vector<Entry> entries_;  // ascending ids
  uint64_t nextId_ = 1;
  ObjectId currentOwner_;
  int running_ = 0;  // depth of routines being resumed: no compaction inside one
};

}  // namespace gv
