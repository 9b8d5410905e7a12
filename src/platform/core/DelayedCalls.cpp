/*
 * Keeps a list of calls by method name and fires the due ones from Tick. Cancelling or firing a
 * one-time call only marks its entry, and Tick erases marked entries once its pass is over, so a
 * called method may add or cancel calls meanwhile. Owners are held by id and resolved on each
 * pass, so a call whose owner is gone is dropped.
 */
#include "platform/core/DelayedCalls.hpp"

#include <algorithm>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace gv {
namespace {
constexpr double kTimeSlack = 1e-6;  // seconds; see RoutineScheduler
}

void DelayedCalls::Add(ObjectId owner, const std::string& method, double delaySeconds, double repeatSeconds) {
  calls_.push_back({owner, method, clock_.time() + std::max(0.0, delaySeconds), std::max(0.0, repeatSeconds),
                    clock_.frameCount(), false});
}

void DelayedCalls::Cancel(ObjectId owner, const std::string& method) {
  for (Call& c : calls_)
    if (c.owner == owner && c.method == method) c.cancelled = true;
}

void DelayedCalls::CancelAll(ObjectId owner) {
  for (Call& c : calls_)
    if (c.owner == owner) c.cancelled = true;
}

bool DelayedCalls::IsPending(ObjectId owner, const std::string& method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return !c.cancelled && c.owner == owner && c.method == method;
  });
}

void DelayedCalls::Tick() {
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    Call& c = calls_[i];
    if (c.cancelled) continue;
    auto* owner = static_cast<Behaviour*>(Object::Resolve(c.owner));
    if (!owner) {
      c.cancelled = true;
      continue;
    }
    if (clock_.frameCount() <= c.addedFrame || clock_.time() + kTimeSlack < c.dueAt) continue;
    const std::string method = c.method;  // the call may add calls and move the list
    if (c.repeatSeconds > 0) {
      // Steps from the planned time, so lateness does not add up: due at 11.5 with a repeat of 0.5
      // gives 12.0, even if this frame runs at 11.6.
      c.dueAt += c.repeatSeconds;
      c.addedFrame = clock_.frameCount();
    } else {
      // Marked before the call, so IsPending is already false inside the method.
      c.cancelled = true;
    }
    if (!owner->CallMethod(method)) Log::Once(Cat("invoke:", method), Cat("delayed call of unknown method ", method));
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
               calls_.end());
}

}  // namespace gv
