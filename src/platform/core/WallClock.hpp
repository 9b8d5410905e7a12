#pragma once

#include "platform/core/DateTime.hpp"

namespace gv {

// The calendar clock behind DateTime::Now() (local) and DateTime::UtcNow(): the one source of
// wall-clock time for everything in the game that counts days and hours.
//
// By default it reads the system's clock and zone. Once set (a start time, a zone, a move on or
// back) it holds its own UTC instant and zone offset; a run that asks it to follow the frames then
// moves that instant on by each frame's unscaled delta, so headless the calendar runs with the
// simulated clock and a scripted run sees the same days on every machine. The game's scaled and
// unscaled clocks are never touched from here. Main thread only.
class WallClock {
 public:
  static DateTime UtcNow();
  static DateTime LocalNow();
  // Seconds the local zone is ahead of UTC (negative west of Greenwich).
  static int UtcOffsetSeconds();
  // True once the clock holds its own time instead of the system's.
  static bool IsSet();

  // Holds `localNow` in a zone `utcOffsetSeconds` ahead of UTC.
  static void SetLocal(DateTime localNow, int utcOffsetSeconds);
  // Changes the zone and keeps the UTC instant: local time moves by the difference.
  static void SetUtcOffset(int utcOffsetSeconds);
  // Moves the instant on (or back, for negative seconds); the zone stays.
  static void Advance(double seconds);
  // Holds the system's present reading (time and zone) and moves on only as told from here.
  static void Hold();
  // Back to the system's clock and zone; frames are no longer followed.
  static void UseSystem();

  // While on, OnFrame moves a set clock by the frame's unscaled seconds (the world calls it).
  static void FollowFrames(bool follow);
  static void OnFrame(double unscaledDeltaSeconds);

  // The largest zone offset accepted: 14 hours either way, as the world's zones go.
  static constexpr int kMaxUtcOffsetSeconds = 14 * 3600;
};

}  // namespace gv
