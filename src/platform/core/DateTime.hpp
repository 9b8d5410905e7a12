#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gv {

// A calendar moment counted in 100-nanosecond ticks since 0001-01-01 00:00:00 of the proleptic
// Gregorian calendar, up to 9999-12-31 23:59:59.9999999. The value carries no time zone: Now() and
// Today() give local time, UtcNow() gives UTC, and the caller knows which one it holds.
//
// Saved moments use one fixed text, "MM/dd/yyyy HH:mm:ss", whatever the region of the machine, so
// a save written in one locale reads back in any other.
class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // Ticks of 9999-12-31 23:59:59.9999999, the last representable moment.
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  constexpr DateTime() = default;
  static constexpr DateTime FromTicks(int64_t ticks) {
    return DateTime(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks));
  }
  // From calendar fields; nullopt when a field is out of range (month 1-12, day within the month
  // including 29 February of leap years, hour < 24, minute and second < 60, year 1-9999).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0);
  // The same for fields known to be valid (literals, test values); invalid fields log an error and
  // give MinValue() so a mistake is visible without undefined behaviour.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return DateTime(int64_t{0}); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static DateTime Now();  // local time
  static DateTime UtcNow();
  static DateTime Today();  // local date at 00:00:00

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;  // 1-12
  int Day() const;    // 1-31
  int Hour() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }

  // Results past either end of the calendar stop at MinValue() or MaxValue().
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86'400.0); }
  // (this - earlier) in seconds; negative when `earlier` is later.
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
  }

  constexpr auto operator<=>(const DateTime&) const = default;

  // "MM/dd/yyyy HH:mm:ss", e.g. "12/22/2026 22:15:00" (fractions of a second are dropped).
  std::string ToString() const;
  // Exactly "MM/dd/yyyy HH:mm:ss" with two-digit fields and a four-digit year, ranges checked.
  static std::optional<DateTime> TryParse(std::string_view text);

  // "yyyyMMdd", e.g. "20261222": the calendar-day stamp of the daily reward.
  std::string ToCompactDateString() const;
  static std::optional<DateTime> TryParseCompactDate(std::string_view text);

  // Tests fix the current moment: Now() returns `localNow` and UtcNow() returns localNow minus
  // `utcOffsetSeconds` until the override is cleared with nullopt, which restores the system clock.
  // Both go through WallClock, which can also move the moment on or change the zone. Main thread
  // only.
  static void SetNowForTesting(std::optional<DateTime> localNow, int utcOffsetSeconds = 0);

 private:
  explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}

  int64_t ticks_ = 0;
};

}  // namespace gv
