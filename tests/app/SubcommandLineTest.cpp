/*
 * Checks how words are shared out between the main command line and the prefs and playtest
 * subcommands. A table goes through CommandLine::Parse and is compared with either a refusal or
 * the parsed mode, data directory and remaining words. The subcommand functions are then called
 * directly, writing to string streams.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.hpp"
#include "app/PlaytestCommand.hpp"
#include "app/PrefsCommand.hpp"

namespace gv {
namespace {

// Where the data directory may stand around the subcommand words, and what is refused.
TEST(SubcommandLine, TheDataDirectoryMayStandBeforeOrAfterThePrefsWords) {
  struct Row {
    std::vector<std::string> args;
    std::string dataDir;                 // expected, when parsed
    std::vector<std::string> prefsArgs;  // expected, when parsed
    const char* error;                   // expected refusal, or nullptr
  };
  const Row rows[] = {
      {{"--data-dir", "d", "prefs", "list"}, "d", {"list"}, nullptr},
      {{"prefs", "get", "CashString", "--data-dir", "d"}, "d", {"get", "CashString"}, nullptr},
      {{"prefs", "--data-dir", "d", "list"}, "d", {"list"}, nullptr},
      {{"--data-dir", "a", "prefs", "list", "--data-dir", "b"}, "", {}, "--data-dir is given twice"},
      {{"--headless", "--data-dir", "d", "prefs", "list"}, "", {}, "unknown option \"prefs\""},
      {{"--data-dir", "d", "--headless", "prefs"}, "", {}, "unknown option \"prefs\""},
      {{"--data-dir", "d", "playtest"}, "", {}, "playtest takes no --data-dir"},
  };
  for (const Row& r : rows) {
    // Reads three words without a check, so a new row needs at least three arguments.
    SCOPED_TRACE(r.args[0] + " " + r.args[1] + " " + r.args[2]);
    std::string error;
    const auto cl = CommandLine::Parse(r.args, error);
    if (r.error) {
      EXPECT_FALSE(cl);
      // A substring match, so the message may say more around the expected text.
      EXPECT_NE(error.find(r.error), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->mode, CommandLine::Mode::Prefs);
    EXPECT_EQ(cl->dataDir, r.dataDir);
    EXPECT_EQ(cl->prefsArgs, r.prefsArgs);
  }
}

TEST(SubcommandLine, HelpOfEachSubcommandPrintsItsUsageAndSucceeds) {
  std::ostringstream prefsOut, prefsErr, playtestOut, playtestErr;
  EXPECT_EQ(RunPrefsCommand({"--help"}, "never-made", prefsOut, prefsErr), 0);
  EXPECT_EQ(RunPlaytestCommand({"--levels", "2", "--help"}, playtestOut, playtestErr), 0);
  // With position 0, rfind can match only at the start: 0 means the output begins with this text.
  EXPECT_EQ(prefsOut.str().rfind("usage: gunvale prefs list\n", 0), 0u) << prefsOut.str();
  EXPECT_EQ(playtestOut.str().rfind("usage: gunvale playtest", 0), 0u) << playtestOut.str();
  EXPECT_EQ(prefsErr.str() + playtestErr.str(), "");
  // Asking for help must not create the data directory; a leftover of that name in the working
  // directory also fails this.
  EXPECT_FALSE(std::filesystem::exists("never-made"));
}

}  // namespace
}  // namespace gv
