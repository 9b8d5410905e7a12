/*
 * Serves UTC and local calendar time from one shared state: a held UTC instant plus zone offset
 * once set, otherwise the system's clock and zone. SetLocal, SetUtcOffset and Advance all leave
 * the clock held, the last two by calling Hold first. OnFrame moves only a held clock that was
 * told to follow frames, and UseSystem clears both conditions.
 */
#include "platform/core/WallClock.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace gv {
namespace {

// Ticks of 1970-01-01 00:00:00, where the system clock counts from.
constexpr int64_t kUnixEpochTicks = 719'162 * DateTime::kTicksPerDay;

struct ClockState {
  // While false, utc and utcOffsetSeconds are not read; Hold or SetLocal fills them.
  bool set = false;
  bool followFrames = false;
  DateTime utc;
  int utcOffsetSeconds = 0;
};

ClockState& State() {
  static ClockState state;
  return state;
}

int64_t SystemUnixTicks() {
  using namespace std::chrono;
  return duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(system_clock::now().time_since_epoch())
      .count();
}

DateTime SystemUtcNow() { return DateTime::FromTicks(kUnixEpochTicks + SystemUnixTicks()); }

// The system zone's offset at this moment (summer time included), from the C library.
int SystemUtcOffsetSeconds() {
  const std::time_t seconds = static_cast<std::time_t>(SystemUnixTicks() / DateTime::kTicksPerSecond);
  std::tm local{};
  // A failed conversion counts as zero offset, that is, UTC.
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int>(std::clamp<long>(local.tm_gmtoff, -WallClock::kMaxUtcOffsetSeconds,
                                           WallClock::kMaxUtcOffsetSeconds));
}

int ClampOffset(int seconds) {
  return std::clamp(seconds, -WallClock::kMaxUtcOffsetSeconds, WallClock::kMaxUtcOffsetSeconds);
}

}  // namespace

DateTime WallClock::UtcNow() {
  const ClockState& s = State();
  return s.set ? s.utc : SystemUtcNow();
}

DateTime WallClock::LocalNow() {
  const ClockState& s = State();
  if (s.set) return s.utc.AddSeconds(s.utcOffsetSeconds);
  // Read once, so the local and the offset belong to the same moment.
  const int64_t unixTicks = SystemUnixTicks();
  const std::time_t seconds = static_cast<std::time_t>(unixTicks / DateTime::kTicksPerSecond);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return SystemUtcNow();
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  auto value = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                   local.tm_min, std::min(local.tm_sec, 59));  // a leap second reads as :59
  if (!value) return SystemUtcNow();
  // localtime_r works in whole seconds, so the fraction of the second is added back from the same
  // reading.
  return DateTime::FromTicks(value->Ticks() + unixTicks % DateTime::kTicksPerSecond);
}

int WallClock::UtcOffsetSeconds() {
  const ClockState& s = State();
  return s.set ? s.utcOffsetSeconds : SystemUtcOffsetSeconds();
}

bool WallClock::IsSet() { return State().set; }

void WallClock::SetLocal(DateTime localNow, int utcOffsetSeconds) {
  ClockState& s = State();
  s.set = true;
  s.utcOffsetSeconds = ClampOffset(utcOffsetSeconds);
  // Uses the clamped offset, so LocalNow() gives back localNow even when the offset was cut, as 15
  // hours is to 14.
  s.utc = localNow.AddSeconds(-s.utcOffsetSeconds);
}

void WallClock::SetUtcOffset(int utcOffsetSeconds) {
  // Must come before the write: on an unset clock Hold stores the system's offset and would
  // overwrite the new one.
  Hold();
  State().utcOffsetSeconds = ClampOffset(utcOffsetSeconds);
}

void WallClock::Advance(double seconds) {
  Hold();
  ClockState& s = State();
  s.utc = s.utc.AddSeconds(seconds);
}

void WallClock::UseSystem() {
  ClockState& s = State();
  s.set = false;
  s.followFrames = false;
}

void WallClock::FollowFrames(bool follow) { State().followFrames = follow; }

void WallClock::OnFrame(double unscaledDeltaSeconds) {
  ClockState& s = State();
  // Zero and negative deltas are ignored, so frames never move the calendar back.
  if (s.set && s.followFrames && unscaledDeltaSeconds > 0) s.utc = s.utc.AddSeconds(unscaledDeltaSeconds);
}

// A move starts from the time the player sees.
void WallClock::Hold() {
  ClockState& s = State();
  // An already held clock keeps its instant and offset, so repeated calls do not jump back to
  // system time.
  if (s.set) return;
  s.utcOffsetSeconds = SystemUtcOffsetSeconds();
  s.utc = SystemUtcNow();
  s.set = true;
}

}  // namespace gv
