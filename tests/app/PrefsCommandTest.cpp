/*
 * Calls the prefs command directly, with string streams for its output, and checks the exit code,
 * the text and what is then stored. Exit code 0 means done, 1 that a well-formed request could not
 * be met, 2 that the request itself was wrong. Most checks set a value with one call and read it
 * back through list or get, so the commands test each other. Being in one process also lets a test
 * hold the data directory's lock or its open store while a command runs.
 */
#include "app/PrefsCommand.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "platform/prefs/Prefs.hpp"
#include "platform/prefs/PrefsTestSupport.hpp"
#include "support/ScratchDisk.hpp"

namespace gv {
namespace {

struct Result {
  int code;
  std::string out;
  std::string err;
};

class PrefsCommandTest : public ::testing::Test {
 protected:
  // Uses dataDir as it stands at the call, so a test may point it elsewhere between two runs.
  Result Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = RunPrefsCommand(args, dataDir, out, err);
    return {code, out.str(), err.str()};
  }

  // Drops the exit code and the errors, so an empty answer can mean an empty store or a failed
  // list.
  std::string List() { return Run({"list"}).out; }

  test::TempDir dir;
  // Built from dir, so it has to be declared after it. The directory is only named here and not
  // created, which the usage test relies on.
  std::filesystem::path dataDir = dir / "data";
};

TEST_F(PrefsCommandTest, SetTakesTheKindFromTheGamesKeyTable) {
  struct Case {
    std::vector<std::string> set;
    const char* listed;  // the line `list` then shows
  };
  // The table knows single keys as well as families with a changing end, such as
  // RifleUnlockedString7. Truth values may be given as words but are stored as the ints 1 and 0.
  const Case cases[] = {
      {{"CashString", "120"}, "CashString\tint\t120\n"},
      {{"SoundsString", "0.5"}, "SoundsString\tfloat\t0.5\n"},
      {{"RifleUnlockedString7", "1"}, "RifleUnlockedString7\tint\t1\n"},
      {{"CharacterHealth_2", "-40"}, "CharacterHealth_2\tint\t-40\n"},
      {{"AchievementClaimedStringboss", "true"}, "AchievementClaimedStringboss\tint\t1\n"},
      {{"ShouldPlayTutorialNowString", "false"}, "ShouldPlayTutorialNowString\tint\t0\n"},
      {{"Cash_Reward_Reset", "12/22/2026 22:15:00"}, "Cash_Reward_Reset\tstring\t\"12/22/2026 22:15:00\"\n"},
      {{"LastClaimTimeString", ""}, "LastClaimTimeString\tstring\t\"\"\n"},
      {{"CashString", "7", "--int"}, "CashString\tint\t7\n"},  // a flag that agrees is fine
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listed);
    // A new directory for each case, as the list is compared whole and must hold just the one
    // line.
    test::TempDir caseDir;
    dataDir = caseDir / "data";
    std::vector<std::string> args{"set"};
    args.insert(args.end(), c.set.begin(), c.set.end());
    const Result set = Run(args);
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(List(), c.listed);
  }
}

TEST_F(PrefsCommandTest, ValuesThatDoNotFitAreRefusedAndNothingIsWritten) {
  // Some values miss narrowly: 2147483648 is one more than a 32-bit int holds, 1e40 is beyond a
  // float's limit of about 3.4e38, and no month has a day 32. The row with --int shows that a kind
  // given by flag is checked as strictly as one from the table.
  const std::vector<std::string> refused[] = {
      {"CashString", "abc"},
      {"CashString", "1.5"},
      {"CashString", "2147483648"},
      {"CashString", ""},
      {"CashString", " 5"},
      {"SoundsString", "loud"},
      {"SoundsString", "nan"},
      {"SoundsString", "inf"},
      {"SoundsString", "1e40"},
      {"DailyRewardUnlockedString", "2"},
      {"AchievementClaimedStringx", "yes"},
      {"Cash_Reward_Reset", "12/32/2026 00:00:00"},
      {"Cash_Reward_Reset", ""},
      {"LastClaimTimeString", "2026-12-22"},
      {"LuckySpinStartTimeString", "-5"},
      {"SpinTimeString", "yesterday"},
      {"Anything", "1.5", "--int"},
      {"CashString", "-1"},  // currency and counters are never negative
      {"GoldString", "-2147483648"},
      {"GrenadeCountString", "-3"},
      {"EnemyKillsString", "-1"},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(args[0] + " = '" + args[1] + "'");
    std::vector<std::string> command{"set"};
    command.insert(command.end(), args.begin(), args.end());
    const Result result = Run(command);
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find("nothing was written"), std::string::npos) << result.err;
    // The rows share one directory, so a value that slipped through would show up here for its own
    // row and for those after it.
    EXPECT_EQ(List(), "");
  }
}

TEST_F(PrefsCommandTest, AKeyTheGameDoesNotKnowNeedsAKindFlag) {
  const Result bare = Run({"set", "ModdedKey", "5"});
  EXPECT_EQ(bare.code, 2);
  EXPECT_NE(bare.err.find("--int, --float or --string"), std::string::npos) << bare.err;
  EXPECT_EQ(List(), "");

  // The flag may stand before the key or after the value.
  EXPECT_EQ(Run({"set", "--float", "ModdedKey", "5"}).code, 0);
  EXPECT_EQ(Run({"set", "Note", "hello world", "--string"}).code, 0);
  EXPECT_EQ(Run({"set", "CashString", "5", "--string"}).code, 2);  // disagrees with the table
  // The list is sorted by key and quotes strings only. CashString is missing from it because both
  // attempts that named a flagless or wrong kind were refused.
  EXPECT_EQ(List(), "ModdedKey\tfloat\t5\nNote\tstring\t\"hello world\"\n");
}

TEST_F(PrefsCommandTest, GetPrintsTheValueOrSaysItIsNotStored) {
  Run({"set", "SpinTimeString", "12/22/2026 22:15:00"});
  Run({"set", "MusicString", "0.4"});
  const Result text = Run({"get", "SpinTimeString"});
  EXPECT_EQ(text.code, 0);
  // The bare value is printed, without the quotes that list puts around a string.
  EXPECT_EQ(text.out, "12/22/2026 22:15:00\n");
  EXPECT_EQ(Run({"get", "MusicString"}).out, "0.4\n");

  const Result absent = Run({"get", "GrenadeCountString"});
  EXPECT_EQ(absent.code, 1);
  // The default of 3 is mentioned on stderr only, so a script that reads stdout cannot take it for
  // a stored value.
  EXPECT_EQ(absent.out, "");
  EXPECT_NE(absent.err.find("GrenadeCountString is not stored (the game reads 3)"), std::string::npos)
      << absent.err;
  EXPECT_EQ(Run({"get", "NoSuchKey"}).code, 1);
}

TEST_F(PrefsCommandTest, ListAndGetWorkBesideTheRunningGameButSetIsRefused) {
  std::string error;
  // Lock and open store together stand in for a running game, and both live until the end of the
  // test.
  const auto gameLock = DataDirLock::Acquire(dataDir, error);
  ASSERT_TRUE(gameLock) << error;
  auto opened = PrefsStore::Open(dataDir / "prefs.sqlite");
  ASSERT_TRUE(opened.store) << opened.error;
  opened.store->SetInt("GoldString", 30);
  opened.store->SetInt("CashString", 10);

  // CashString comes first although it was stored second, so the order is that of the keys.
  EXPECT_EQ(List(), "CashString\tint\t10\nGoldString\tint\t30\n");
  EXPECT_EQ(Run({"get", "GoldString"}).out, "30\n");

  const Result set = Run({"set", "CashString", "999999"});
  EXPECT_EQ(set.code, 1);
  EXPECT_NE(set.err.find("another Gunvale is running with data directory " + dataDir.string()),
            std::string::npos)
      << set.err;
  // Asked through the store that was open all along, then through a new command, so both views
  // must still hold the old value.
  EXPECT_EQ(opened.store->GetInt("CashString", 0), 10);
  EXPECT_EQ(Run({"get", "CashString"}).out, "10\n");
}

TEST_F(PrefsCommandTest, UsageErrors) {
  // Covers a missing command, an unknown one, too few and too many words, an empty key and two
  // kinds at once.
  const std::vector<std::string> misuse[] = {
      {},
      {"frob"},
      {"list", "extra"},
      {"get"},
      {"get", "a", "b"},
      {"set", "CashString"},
      {"set", "CashString", "1", "2"},
      {"set", "", "1", "--int"},
      {"set", "k", "1", "--int", "--float"},
  };
  for (const auto& args : misuse) {
    const Result result = Run(args);
    EXPECT_EQ(result.code, 2) << testing::PrintToString(args);
    EXPECT_NE(result.err.find("usage: gunvale prefs"), std::string::npos);
  }
  // Misuse has to be noticed before the data directory is touched, because even an empty directory
  // left behind fails this.
  EXPECT_FALSE(std::filesystem::exists(dataDir));  // nothing was created
}

TEST_F(PrefsCommandTest, ListQuotesAKeyThatWouldBreakItsLine) {
  // A successful set prints the line that list would show for the key.
  EXPECT_EQ(Run({"set", "Tab\tKey", "1", "--int"}).out, "\"Tab\\tKey\"\tint\t1\n");
  Run({"set", "Line\nKey", "2", "--int"});
  Run({"set", "\"Quoted", "3", "--int"});
  Run({"set", "Plain Key", "4", "--int"});
  // Sorting goes by the raw key, so the one that begins with a quote mark comes before the
  // letters. That mark forces quoting as well, since the key would otherwise look like a quoted
  // one, while a plain space does not.
  EXPECT_EQ(List(), "\"\\\"Quoted\"\tint\t3\n\"Line\\nKey\"\tint\t2\nPlain Key\tint\t4\n\"Tab\\tKey\"\tint\t1\n");
  // The key is asked for with its real line break, not in the escaped form that list prints.
  EXPECT_EQ(Run({"get", "Line\nKey"}).out, "2\n");
}

TEST_F(PrefsCommandTest, ListAndGetReadASaveInADirectoryTheyCannotWrite) {
  // The save has to be made while the directory can still be written.
  ASSERT_EQ(Run({"set", "CashString", "120"}).code, 0);
  test::ScratchDisk disk(1 << 20);
  std::filesystem::path readOnlyDir = dataDir;
  if (disk.mounted()) {
    // Root writes through any mode bits: a read-only mount is the directory root cannot write.
    readOnlyDir = disk.path() / "data";
    // Copied before the disk is made read-only, as nothing could be put there afterwards.
    std::filesystem::copy(dataDir, readOnlyDir);
    ASSERT_TRUE(disk.SetReadOnly(true));
  } else if (::geteuid() != 0) {
    // Execute permission stays because entering the directory needs it; only writing is taken
    // away.
    std::filesystem::permissions(dataDir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  } else {
    GTEST_SKIP() << "root without a tmpfs mount has no directory it cannot write";
  }
  dataDir = readOnlyDir;
  const Result list = Run({"list"});
  EXPECT_EQ(list.code, 0) << list.err;
  EXPECT_EQ(list.out, "CashString\tint\t120\n");
  EXPECT_EQ(Run({"get", "CashString"}).out, "120\n");
  // The counterpart to the reads: set must fail with an error of its own here.
  const Result set = Run({"set", "CashString", "5"});
  EXPECT_EQ(set.code, 1);
  EXPECT_FALSE(set.err.empty());
  // The owner gets the write permission back, so that the temporary directory can be removed.
  if (!disk.mounted()) std::filesystem::permissions(dataDir, std::filesystem::perms::owner_all);
}

TEST_F(PrefsCommandTest, ANamedPipeWhereTheSaveShouldBeIsRefusedWithoutWaiting) {
  std::filesystem::create_directories(dataDir);
  const auto file = dataDir / "prefs.sqlite";
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  // Should a command open the pipe and wait for a writer, this one lets it go (again and again)
  // and says so, so the test fails instead of hanging.
  std::atomic<bool> done = false, hung = false;
  // Sleeps in short steps until the commands are done, and touches the pipe only once 20 s have
  // passed.
  std::thread watchdog([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (std::chrono::steady_clock::now() < deadline) continue;
      // Opening a pipe for writing without blocking fails while nobody has it open for reading. A
      // success therefore proves that a command is stuck on it, and the open itself sets that
      // command free.
      const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        hung = true;
        ::close(fd);
      }
    }
  });
  const Result list = Run({"list"});
  const Result get = Run({"get", "CashString"});
  // Set before the join, or the watchdog would loop on and the join would never return.
  done = true;
  watchdog.join();
  EXPECT_FALSE(hung) << "prefs waited on the pipe";
  for (const Result& r : {list, get}) {
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find(file.string() + " is a named pipe, not a file"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace gv
