/*
 * Runs coroutines on the world's clock. Start runs a routine at once up to its first wait; the
 * awaiters record in its promise what it waits for, and Tick resumes those whose wait has ended.
 * Entries are appended with rising ids and erased without reordering, so the list stays sorted by
 * id. Stopping only marks an entry: Compact destroys the coroutine frames, and only while no
 * routine is running, because a routine may stop itself or others from inside its own frame.
 */
#include "platform/core/RoutineScheduler.hpp"

#include <algorithm>
#include <exception>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/World.hpp"

namespace gv {
namespace {

// Waits end on the frame whose clock reaches them; the slack absorbs the rounding of summed
// frame times (1.5 s at 60 frames a second ends on frame 90, not 91).
constexpr double kTimeSlack = 1e-6;  // seconds

// An awaiter receives only a coroutine handle, so it reaches the scheduler through the current
// world.
RoutineScheduler& Scheduler() { return World::current().routines(); }

}  // namespace

// Swallowing the exception lets resume() return normally, so the scheduler's counters are
// restored. The routine then counts as finished, and one waiting for it goes on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(Cat("a routine ended by an exception: ", e.what()));
  } catch (...) {
    Log::Error("a routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// Reached with a handle only if the routine was never handed to Start, which takes ownership
// through Release.
Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle waiting) {
  RoutineScheduler& s = Scheduler();
  // The child runs inside this call up to its first wait. The parent's wait is still None then, so
  // a child that finishes here does not resume it; returning false below does.
  const RoutineId child = s.Start(s.currentOwner(), std::move(*this));
  if (!s.IsRunning(child)) return false;  // finished at once: carry on without a frame's wait
  auto& p = waiting.promise();
  p.wait = WaitKind::Child;
  p.child = child.value;
  p.suspendedFrame = s.clock().frameCount();
  return true;
}

void routine_detail::Wait::await_suspend(Routine::Handle waiting) {
  const Clock& clock = Scheduler().clock();
  auto& p = waiting.promise();
  p.wait = kind;
  p.suspendedFrame = clock.frameCount();
  p.condition = std::move(condition);
  // On the game clock at 10.0, wait(1.5) gives 11.5.
  if (kind == Routine::WaitKind::GameTime) p.resumeAt = clock.time() + seconds;
  if (kind == Routine::WaitKind::RealTime) p.resumeAt = clock.unscaledTime() + seconds;
}

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineId RoutineScheduler::Start(ObjectId owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  const uint64_t id = nextId_++;
  entries_.push_back({id, owner, h, false});
  Resume(entries_.size() - 1);
  // The id is empty when the routine ended or was stopped during its first stretch.
  return IsRunning({id}) ? RoutineId{id} : RoutineId{};
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
  // Binary search relies on entries_ being sorted by id.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, uint64_t v) { return e.id < v; });
  return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
  return const_cast<RoutineScheduler*>(this)->Find(id);
}

void RoutineScheduler::Stop(RoutineId id) {
  if (Entry* e = Find(id.value)) e->stopped = true;
}

void RoutineScheduler::StopAll(ObjectId owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
  const Entry* e = Find(id.value);
  return e && !e->stopped && e->handle && !e->handle.done();
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
    return !e.stopped && e.handle && !e.handle.done();
  }));
}

bool RoutineScheduler::WaitEnded(const Routine::promise_type& p) const {
  const bool laterFrame = clock_.frameCount() > p.suspendedFrame;
  switch (p.wait) {
    case Routine::WaitKind::None: return true;
    case Routine::WaitKind::GameTime: return laterFrame && clock_.time() + kTimeSlack >= p.resumeAt;
    case Routine::WaitKind::RealTime: return laterFrame && clock_.unscaledTime() + kTimeSlack >= p.resumeAt;
    case Routine::WaitKind::Frame: return laterFrame;
    case Routine::WaitKind::Condition: return laterFrame && (!p.condition || p.condition());
    // Also true for a child that was stopped, so its parent is not left waiting forever.
    case Routine::WaitKind::Child: return !IsRunning({p.child});
  }
  return true;
}

void RoutineScheduler::Resume(size_t index) {
  Routine::Handle h = entries_[index].handle;
  const uint64_t id = entries_[index].id;
  const ObjectId previousOwner = currentOwner_;
  // Routines awaited inside take their owner from currentOwner_. Resume can nest, so the previous
  // owner is put back afterwards.
  currentOwner_ = entries_[index].owner;
  h.promise().wait = Routine::WaitKind::None;
  h.promise().condition = nullptr;
  ++running_;
  h.resume();
  --running_;
  currentOwner_ = previousOwner;
  // The entry may have moved: routines started inside grow the list.
  Entry* e = Find(id);
  if (!e || !h.done()) return;
  e->stopped = true;
  // A routine waiting for this one goes on in the same frame, not one frame per level later.
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& w = entries_[i];
    if (!w.stopped && w.handle && !w.handle.done() && w.handle.promise().wait == Routine::WaitKind::Child &&
        w.handle.promise().child == id)
      Resume(i);
  }
}

void RoutineScheduler::Tick() {
  // Routines started during the pass have already run to their first wait, so they are left for
  // the next Tick.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.stopped || !e.handle || e.handle.done()) continue;
    auto* owner = static_cast<Behaviour*>(Object::Resolve(e.owner));
    // An inactive owner ends the routine for good; activating it again does not continue it.
    if (!owner || !owner->gameObject()->activeInHierarchy()) {
      e.stopped = true;
      continue;
    }
    if (WaitEnded(e.handle.promise())) Resume(i);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  if (running_ > 0) return;
  auto dead = [](Entry& e) {
    if (!e.stopped) return false;
    if (e.handle) e.handle.destroy();
    return true;
  };
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

void RoutineScheduler::StopEverything() {
  // Called from inside a routine, this only marks the entries, and a later Compact frees them.
  for (Entry& e : entries_) e.stopped = true;
  Compact();
}

}  // namespace gv
