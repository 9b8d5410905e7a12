/*
 * Tests a date and time value stored as a count of ticks: conversion to and from calendar fields
 * and text, strict parsing, arithmetic that stops at both ends of the range, and a current time
 * that tests can fix. Known tick counts anchor the conversions, and a walk through four centuries
 * then checks them day by day.
 */
#include "platform/core/DateTime.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace gv {
namespace {

struct CalendarCase {
  int year, month, day, hour, minute, second;
  // Counted from 01/01/0001 00:00:00 at 10,000,000 ticks per second, which makes the first row 0.
  int64_t ticks;  // computed independently from the proleptic Gregorian calendar
  const char* text;
};

TEST(DateTime, CalendarFieldsTicksAndTextAgree) {
  const CalendarCase cases[] = {
      {1, 1, 1, 0, 0, 0, 0, "01/01/0001 00:00:00"},
      {1900, 3, 1, 0, 0, 0, 599'317'056'000'000'000, "03/01/1900 00:00:00"},  // 1900 is not a leap year
      {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000, "01/01/1970 00:00:00"},
      {2000, 2, 29, 12, 30, 45, 630'874'242'450'000'000, "02/29/2000 12:30:45"},
      {2026, 12, 22, 22, 15, 0, 639'335'745'000'000'000, "12/22/2026 22:15:00"},
      {9999, 12, 31, 23, 59, 59, 3'155'378'975'990'000'000, "12/31/9999 23:59:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
    // The result is empty when the fields name no real date, so it is asserted before use.
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Ticks(), c.ticks);
    const DateTime back = DateTime::FromTicks(c.ticks);
    EXPECT_EQ(back.Year(), c.year);
    EXPECT_EQ(back.Month(), c.month);
    EXPECT_EQ(back.Day(), c.day);
    EXPECT_EQ(back.Hour(), c.hour);
    EXPECT_EQ(back.Minute(), c.minute);
    EXPECT_EQ(back.Second(), c.second);
    EXPECT_EQ(back.ToString(), c.text);
    // An empty parse result compares unequal to a date, so this also fails if the text is refused.
    EXPECT_EQ(DateTime::TryParse(c.text), back);
  }
}

TEST(DateTime, EveryDayOfFourCenturiesRoundTrips) {
  // 1601-2001 holds every kind of year boundary: ordinary, leap, century, 400-year.
  int64_t days = DateTime::FromParts(1601, 1, 1)->Ticks() / DateTime::kTicksPerDay;
  for (int year = 1601; year <= 2001; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // The day loop ends when FromParts refuses the day, so FromParts itself sets each month's
      // length: February 1900 ends after 28. The day count runs on across months and years without
      // a reset, so one day too many or too few would shift all later comparisons.
      for (int day = 1; DateTime::FromParts(year, month, day); ++day, ++days) {
        const DateTime value = DateTime::FromTicks(days * DateTime::kTicksPerDay);
        // Packs the date into one number for a single comparison: 29 February 2000 becomes
        // 20000229.
        ASSERT_EQ(value.Year() * 10000 + value.Month() * 100 + value.Day(), year * 10000 + month * 100 + day);
        ASSERT_EQ(*DateTime::FromParts(year, month, day), value);
      }
    }
  }
}

TEST(DateTime, ParseRefusesAnythingButTheFixedPatternInRange) {
  const char* refused[] = {
      "",
      "garbage",
      "13/01/2026 00:00:00",
      "00/10/2026 00:00:00",  // month
      "02/29/2025 00:00:00",
      "04/31/2026 00:00:00",  // day within the month
      "12/00/2026 00:00:00",
      "12/22/0000 00:00:00",  // day, year
      "12/22/2026 24:00:00",
      "12/22/2026 22:60:00",
      "12/22/2026 22:15:60",
      "1/2/2026 00:00:00",
      "12/22/2026 22:15:00 ",  // field widths, trailing text
      "12-22-2026 22:15:00",
      "12/22/2026T22:15:00",
      "+2/22/2026 22:15:00",
      "2026-12-22 22:15:00",
      "12/22/2026 22:15",
  };
  for (const char* text : refused) EXPECT_FALSE(DateTime::TryParse(text)) << text;
  EXPECT_TRUE(DateTime::TryParse("02/29/2024 23:59:59"));
}

TEST(DateTime, CompactDateStamp) {
  EXPECT_EQ(DateTime(2026, 1, 5, 23, 59, 59).ToCompactDateString(), "20260105");
  EXPECT_EQ(DateTime::TryParseCompactDate("20240229"), DateTime(2024, 2, 29));
  // In turn: no leap day in 2025, one digit short, one digit long, separators, and empty.
  for (const char* text : {"20250229", "2026010", "202601055", "2026-1-5", ""}) {
    EXPECT_FALSE(DateTime::TryParseCompactDate(text)) << text;
  }
}

TEST(DateTime, ArithmeticAndClamping) {
  const DateTime start(2024, 2, 28, 23, 0, 0);
  EXPECT_EQ(start.AddSeconds(3600).ToString(), "02/29/2024 00:00:00");
  // 2024 is a leap year, so two days on from 28 February passes the 29th and lands on 1 March.
  EXPECT_EQ(start.AddDays(2).ToString(), "03/01/2024 23:00:00");
  EXPECT_EQ(start.AddDays(2).SecondsSince(start), 2 * 86'400.0);
  // The difference is signed and keeps fractions: an earlier time minus a later one is negative.
  EXPECT_EQ(start.SecondsSince(start.AddSeconds(1.5)), -1.5);
  EXPECT_LT(start, start.AddSeconds(1));
  // Arithmetic past either end stays at that end instead of wrapping round.
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(start.Date(), DateTime(2024, 2, 28));
}

TEST(DateTime, InvalidFieldsGiveMinValue) {
  EXPECT_FALSE(DateTime::FromParts(2026, 2, 30));
  // The constructor cannot return an empty result, so bad fields become MinValue. Code that must
  // tell the two apart needs FromParts.
  EXPECT_EQ(DateTime(2026, 2, 30), DateTime::MinValue());
}

TEST(DateTime, NowCanBeFixedForTestsAndRestored) {
  const DateTime fixed(2026, 12, 22, 22, 15, 30);
  // The second argument is local time's lead over UTC in seconds: 3600 puts UTC at 21:15:30 when
  // local time is 22:15:30.
  DateTime::SetNowForTesting(fixed, 3600);
  EXPECT_EQ(DateTime::Now(), fixed);
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 12, 22, 21, 15, 30));
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 12, 22));
  // Gives the real clock back; without this the checks below, and later tests in the same process,
  // would see the fixed time.
  DateTime::SetNowForTesting(std::nullopt);

  const auto unixSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  const double fromEpoch = DateTime::UtcNow().SecondsSince(DateTime(1970, 1, 1));
  // The clock is read twice, so the tolerance covers the time between the reads.
  EXPECT_NEAR(fromEpoch, static_cast<double>(unixSeconds), 60.0);
  EXPECT_NEAR(DateTime::Now().SecondsSince(DateTime::UtcNow()), 0.0, 14 * 3600.0);  // a real time zone
}

}  // namespace
}  // namespace gv
