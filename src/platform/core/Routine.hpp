#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace gv {

// A timed routine: a C++20 coroutine returning Routine, started by a behaviour
// (`StartCoroutine(Blink())`) and owned by it. Inside, it waits with
//   co_await wait(1.5);           game seconds (frozen while the time scale is 0)
//   co_await waitRealtime(2);     unscaled seconds
//   co_await nextFrame();         the next frame
//   co_await until([&]{ ... });   until the condition holds, checked once a frame
//   co_await Other();             another routine of the same owner, until it finishes
// Every wait lasts at least one frame. A routine stops when its owner's object becomes
// inactive or is destroyed, or when stopped by handle or all at once; a stopped routine is never
// resumed, also when it stopped itself. Write routines as member functions: a lambda's captures
// die with the lambda, before the routine's first wait ends.
class Routine {
 public:
  enum class WaitKind : uint8_t { None, GameTime, RealTime, Frame, Condition, Child };

  struct promise_type {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;          // seconds on the clock the wait runs on
    int64_t suspendedFrame = 0;   // a wait never ends in the frame it began
    std::function<bool()> condition;
    uint64_t child = 0;           // routine waited for

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

  // `co_await Child()` inside a routine: starts the child for the same owner and waits for it.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle waiting);
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Names a started routine for StopCoroutine; zero names none.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const RoutineId&) const = default;
};

namespace routine_detail {
struct Wait {
  Routine::WaitKind kind;
  double seconds = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

inline routine_detail::Wait wait(double seconds) { return {Routine::WaitKind::GameTime, seconds, {}}; }
inline routine_detail::Wait waitRealtime(double seconds) { return {Routine::WaitKind::RealTime, seconds, {}}; }
inline routine_detail::Wait nextFrame() { return {Routine::WaitKind::Frame, 0, {}}; }
inline routine_detail::Wait until(std::function<bool()> condition) {
  return {Routine::WaitKind::Condition, 0, std::move(condition)};
}

}  // namespace gv
