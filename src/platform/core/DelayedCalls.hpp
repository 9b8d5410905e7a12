#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.hpp"

namespace gv {

class Clock;

// Delayed calls by name (`Invoke("SmallDelay", 1.5)`) of one world, on game time. They do not
// care whether their owner is active; they die with it. Internal to the core: game code uses
// Behaviour::Invoke.
class DelayedCalls {
 public:
  explicit DelayedCalls(const Clock& clock) : clock_(clock) {}

  void Add(ObjectId owner, const std::string& method, double delaySeconds, double repeatSeconds);
  void Cancel(ObjectId owner, const std::string& method);
  void CancelAll(ObjectId owner);
  bool IsPending(ObjectId owner, const std::string& method) const;

  // Calls every call that is due, in the order they were asked for. Calls added during the pass
  // wait for a later frame.
  void Tick();
  void Clear() { calls_.clear(); }

 private:
  struct Call {
    ObjectId owner;
    std::string method;
    double dueAt = 0;          // game seconds
    double repeatSeconds = 0;  // 0: once
    int64_t addedFrame = 0;
    bool cancelled = false;
  };
  const Clock& clock_;
  std::vector<Call> calls_;
};

}  // namespace gv
