/*
 * Converts between a count of ticks and calendar fields, and reads and writes moments in two fixed
 * text forms. Calendar fields, whether given by a caller or parsed from text, go through
 * FromParts, which checks the ranges before it computes ticks. The way back divides the ticks into
 * whole days and lets CivilFromDays find the date. The current moment comes from WallClock, so an
 * override set there reaches Now, UtcNow and Today alike.
 */
#include "platform/core/DateTime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.hpp"
#include "platform/core/WallClock.hpp"

namespace gv {
namespace {

// Each block counts its own leap days: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` indexes the table unchecked, so callers must have made sure it is 1 to 12.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DaysBeforeMonth(int year, int month) {
  static constexpr int kCumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  // The leap day counts only from March on: 59 days precede March in a common year, 60 in a leap
  // year.
  return kCumulative[month - 1] + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

// Days from 0001-01-01 to the first day of `year`.
int64_t DaysBeforeYear(int year) {
  // Counts the finished years, with a leap day for every fourth, less the centuries, plus every
  // fourth century. For 2001 that is 730000 + 500 - 20 + 5 = 730485.
  const int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

struct Civil {
  int year, month, day;
};

Civil CivilFromDays(int64_t days) {
  // Peel whole 400-, 100-, 4- and 1-year blocks; the last block of each kind can be one day
  // longer (a leap day), which is why the 100- and 1-year counts stop at 3.
  int64_t n400 = days / kDaysPer400Years;
  days %= kDaysPer400Years;
  // Without the caps, the last day of a long block would land in the next year. For 31 December
  // 2000, day 730484, n400 is 4 and 146096 days remain. These divide into 4 centuries, capped to
  // 3, leaving 36524. Then n4 is 24 with 1460 left, n1 is capped from 4 to 3, and day 365 of the
  // year 2000 remains.
  int64_t n100 = std::min<int64_t>(days / kDaysPer100Years, 3);
  days -= n100 * kDaysPer100Years;
  int64_t n4 = days / kDaysPer4Years;
  days %= kDaysPer4Years;
  int64_t n1 = std::min<int64_t>(days / 365, 3);
  days -= n1 * 365;
  const int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
  int month = 1;
  while (month < 12 && DaysBeforeMonth(year, month + 1) <= days) ++month;
  return {year, month, static_cast<int>(days - DaysBeforeMonth(year, month)) + 1};
}

// Reads exactly `width` decimal digits at `pos`; false on anything else.
bool ReadDigits(std::string_view text, size_t pos, size_t width, int& value) {
  // Checked before any character is read. Signs and spaces fail the digit test below, and after a
  // failure `value` may hold a partial number.
  if (pos + width > text.size()) return false;
  value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  // Must follow the month check above, since DaysInMonth uses the month as an index.
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  const int64_t days = DaysBeforeYear(year) + DaysBeforeMonth(year, month) + (day - 1);
  const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  return DateTime(days * kTicksPerDay + seconds * kTicksPerSecond);
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // On failure ticks_ keeps its default of 0, which is MinValue().
  if (auto value = FromParts(year, month, day, hour, minute, second)) {
    ticks_ = value->ticks_;
    return;
  }
  Log::Error(Cat("DateTime.cpp: invalid date-time ", year, "-", month, "-", day, " ", hour, ":", minute, ":",
                 second, ", using 0001-01-01 00:00:00"));
}

// Both read the one wall clock (platform/core/WallClock), which a run or a test can set.
DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }
DateTime DateTime::Now() { return WallClock::LocalNow(); }

DateTime DateTime::Today() { return Now().Date(); }

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }

DateTime DateTime::AddSeconds(double seconds) const {
  // Ticks exceed a double's exact integers, so only the offset goes through floating point.
  const double offset = std::round(seconds * static_cast<double>(kTicksPerSecond));
  // NaN fails both comparisons below and would reach the integer cast, which is undefined for it.
  if (std::isnan(offset)) return *this;
  // Compared as doubles before the cast, so huge or infinite offsets stop at the ends of the
  // calendar instead of overflowing int64_t.
  if (offset >= static_cast<double>(kMaxTicks - ticks_)) return MaxValue();
  if (offset <= static_cast<double>(-ticks_)) return MinValue();
  return DateTime(ticks_ + static_cast<int64_t>(offset));
}

std::string DateTime::ToString() const {
  const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(),
                Second());
  return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // MM/dd/yyyy HH:mm:ss
  // 0123456789012345678
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  int month, day, year, hour, minute, second;
  // Only digits are checked here; FromParts refuses impossible dates such as 02/30/2026.
  if (!ReadDigits(text, 0, 2, month) || !ReadDigits(text, 3, 2, day) || !ReadDigits(text, 6, 4, year) ||
      !ReadDigits(text, 11, 2, hour) || !ReadDigits(text, 14, 2, minute) ||
      !ReadDigits(text, 17, 2, second)) {
    return std::nullopt;
  }
  return FromParts(year, month, day, hour, minute, second);
}

std::string DateTime::ToCompactDateString() const {
  const Civil c = CivilFromDays(ticks_ / kTicksPerDay);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", c.year, c.month, c.day);
  return text;
}

std::optional<DateTime> DateTime::TryParseCompactDate(std::string_view text) {
  int year, month, day;
  if (text.size() != 8 || !ReadDigits(text, 0, 4, year) || !ReadDigits(text, 4, 2, month) ||
      !ReadDigits(text, 6, 2, day)) {
    return std::nullopt;
  }
  // The time defaults to midnight, so "20261222" gives 12/22/2026 00:00:00.
  return FromParts(year, month, day);
}

void DateTime::SetNowForTesting(std::optional<DateTime> localNow, int utcOffsetSeconds) {
  if (localNow) {
    WallClock::SetLocal(*localNow, utcOffsetSeconds);
  } else {
    WallClock::UseSystem();
  }
}

}  // namespace gv
