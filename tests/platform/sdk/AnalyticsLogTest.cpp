/*
 * Compares the event log byte for byte: one JSON object per line, appended to a file in the
 * current data directory. The fixture points that process-wide setting at its own temporary
 * directory, and the tests close the log or change the setting between events to see where the
 * next line lands.
 */
#include "platform/sdk/AnalyticsLog.hpp"

#include <gtest/gtest.h>

#include "platform/prefs/PrefsTestSupport.hpp"
#include "platform/sdk/SdkSettings.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

class AnalyticsLogTest : public ::testing::Test {
 protected:
  void SetUp() override { SdkSettings::SetDataDirectory(dir.path()); }
  // Runs before the dir member is destroyed, so the setting has let go of the directory by the
  // time it is removed.
  void TearDown() override { SdkSettings::SetDataDirectory({}); }
  TempDir dir;
};

TEST_F(AnalyticsLogTest, EventsAreAppendedLineByLineWithTheGameTimeAndKeptAcrossRuns) {
  {
    TestWorld world;
    // 15 frames of 1/60 s give the 0.25 in the first line.
    world.Step(15);
    AnalyticsLog::Append("Menu.Open", {"Settings", 2});
  }
  AnalyticsLog::Close();  // the end of a run; the next one appends
  // No world exists here, so the time is 0.0. An explicit array is needed for [], as a
  // default-constructed value would be written as null.
  AnalyticsLog::Append("Menu.Close", nlohmann::ordered_json::array());
  EXPECT_EQ(ReadBytes(dir / AnalyticsLog::kFileName),
            "{\"t\":0.25,\"op\":\"Menu.Open\",\"args\":[\"Settings\",2]}\n"
            "{\"t\":0.0,\"op\":\"Menu.Close\",\"args\":[]}\n");
}

TEST_F(AnalyticsLogTest, ANewDataDirectoryGetsTheNextLineAndAnUnwritableOneDropsEvents) {
  AnalyticsLog::Append("First", {1});
  TempDir other;
  SdkSettings::SetDataDirectory(other.path());
  AnalyticsLog::Append("Second", {2});
  EXPECT_EQ(ReadBytes(dir / AnalyticsLog::kFileName), "{\"t\":0.0,\"op\":\"First\",\"args\":[1]}\n");
  EXPECT_EQ(ReadBytes(other / AnalyticsLog::kFileName), "{\"t\":0.0,\"op\":\"Second\",\"args\":[2]}\n");

  LogCapture log;
  SdkSettings::SetDataDirectory(other / "missing");
  AnalyticsLog::Append("Third", {3});
  // Still the same unusable directory, so the failure is logged once, not once per event.
  AnalyticsLog::Append("Fourth", {4});
  EXPECT_EQ(log.lines.size(), 1u) << log.All();
  EXPECT_NE(log.All().find((other / "missing" / AnalyticsLog::kFileName).string()), std::string::npos);
}

}  // namespace
}  // namespace gv::test
