/*
 * Runs the whole gunvale program through RunGunvale and judges it by its exit code, its output and
 * the files it leaves behind. The broken starts come as tables: a test makes the situation, runs
 * the game and looks for the expected words on stderr. The bad-save test first builds up a healthy
 * data directory, then spoils it, runs the game, mends it and compares with what was there before,
 * so the order of those steps matters. Other tests read the trace, the dump and the log that a
 * good run writes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>

#include <nlohmann/json.hpp>

#include "platform/prefs/DataDirLock.hpp"
#include "support/Process.hpp"
#include "support/ScratchDisk.hpp"

namespace gv::test {
namespace {

// One run that must fail. The message is only a part of what stderr must contain, so the wording
// around it may change freely.
struct BadStart {
  std::string arguments;
  int exitCode;
  std::string message;
};

TEST(GameRun, BadCommandLinesAndDirectoriesStopWithAClearMessage) {
  TempDir dir;
  std::ofstream(dir.path() / "a-file") << "x";
  // The path goes through a regular file, so no user can create a directory there, not even root,
  // whom mode bits would not stop.
  const std::string blocked = (dir.path() / "a-file" / "data").string();
  // Exit code 2 stands for a command line that is refused as written, 1 for a well-formed one
  // whose directory or trace file turns out unusable. The last two rows therefore differ from the
  // others only in the path they name.
  const std::vector<BadStart> cases = {
      {"--bogus", 2, "unknown option \"--bogus\""},
      {"--headless --seconds", 2, "--seconds needs a value"},
      {"--headless --seconds soon", 2, "--seconds takes a number"},
      {"--headless --seed -4", 2, "--seed takes a whole number"},
      {"--headless --remote-values file:///etc/passwd", 2, "--remote-values takes an http:// or https:// address"},
      {"--headless --remote-values http://", 2, "--remote-values takes an http:// or https:// address"},
      {"--headless --seconds 1 --data-dir " + blocked, 1, "cannot be created"},
      {"--headless --seconds 1 --data-dir " + dir.path().string() + " --trace " + blocked, 1,
       "trace file"},
  };
  for (const auto& c : cases) {
    const ProcessResult r = RunGunvale(c.arguments);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.arguments << " printed: " << r.err;
  }
}

// A save, or what stands beside it, that the game cannot use. `spoil` returns false where the machine
// cannot make the case (a full disk needs a tmpfs, so root); `mend` undoes it, as the player would.
struct BadSave {
  const char* name;
  // Called once a save and a log exist, so it may rename or overwrite them.
  std::function<bool(const std::filesystem::path& dataDir, ScratchDisk& disk)> spoil;
  std::function<void(const std::filesystem::path& dataDir, ScratchDisk& disk)> mend;
  int exitCode;
  std::string message;  // on stderr, and in gunvale.log when `logged`
  bool logged;
  bool movedAside;  // the one case whose content is at fault
};

// Looks at file names directly in the directory only, so a matching word in a parent directory's
// name does not count.
std::vector<std::filesystem::path> UnreadableCopies(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().find(".unreadable-") != std::string::npos) found.push_back(entry.path());
  return found;
}

TEST(GameRun, ABadSaveOrItsSurroundingsStopTheStartClearlyAndLoseNothing) {
  const auto save = [](const std::filesystem::path& d) { return d / "prefs.sqlite"; };
  // SQLite names its side files by adding a suffix to the whole file name, giving
  // prefs.sqlite-wal. Joining with the path operator would name a file below the save instead.
  const auto beside = [&](const std::filesystem::path& d, const char* suffix) {
    return std::filesystem::path(save(d).string() + suffix);
  };
  const auto removeAll = [](const std::filesystem::path& p) { std::filesystem::remove_all(p); };
  const std::vector<BadSave> cases = {
      {"a directory where the WAL goes",
       [&](auto& d, auto&) { return std::filesystem::create_directory(beside(d, "-wal")); },
       [&](auto& d, auto&) { removeAll(beside(d, "-wal")); }, 1, "prefs.sqlite-wal is a directory, not a file",
       true, false},
      {"a directory where the shared memory goes",
       [&](auto& d, auto&) { return std::filesystem::create_directory(beside(d, "-shm")); },
       [&](auto& d, auto&) { removeAll(beside(d, "-shm")); }, 1, "prefs.sqlite-shm is a directory, not a file",
       true, false},
      {"a named pipe where the save is",
       [&](auto& d, auto&) {
         // The real save waits under another name, so that after mending its bytes can still be
         // compared with those read before.
         std::filesystem::rename(save(d), d / "kept");
         return ::mkfifo(save(d).c_str(), 0644) == 0;
       },
       [&](auto& d, auto&) {
         std::filesystem::remove(save(d));
         std::filesystem::rename(d / "kept", save(d));
       },
       1, "prefs.sqlite is a named pipe, not a file", true, false},
      {"a full disk",
       [](auto&, ScratchDisk& disk) {
         // The disk is filled either way, but without a mount the case cannot be made, and the
         // false tells the loop to skip it.
         disk.Fill(0);
         return disk.mounted();
       },
       [](auto&, ScratchDisk& disk) { disk.Unfill(); }, 1, "cannot be written to: No space left on device", false,
       false},
      {"a disk with room for the log but not for the save's WAL",
       [](auto&, ScratchDisk& disk) {
         disk.Fill(8192);
         return disk.mounted();
       },
       [](auto&, ScratchDisk& disk) { disk.Unfill(); }, 1, "the game cannot save, so it did not start", true,
       false},
      {"a read-only data directory", [](auto&, ScratchDisk& disk) { return disk.SetReadOnly(true); },
       [](auto&, ScratchDisk& disk) { disk.SetReadOnly(false); }, 1, "cannot be written to", false, false},
      {"a corrupt save",
       [&](auto& d, auto&) {
         // A SQLite file begins with a fixed header text, so 8192 equal bytes cannot pass for a
         // database. The same string is built again below to check the copy that was moved aside.
         std::ofstream(save(d), std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
         return true;
       },
       [](auto&, auto&) {}, 0, "the save could not be read and was moved aside", true, true},
  };
  // The cases share nothing: a new disk per turn keeps one case's damage away from the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDisk disk(1 << 20);
    const auto dataDir = disk.path() / "data";
    const std::string dirArg = " --data-dir " + dataDir.string();
    // The program itself creates the data directory here, and the value 12345 is what must
    // survive. An ASSERT ends the whole test, since without this start the later comparisons would
    // mean nothing.
    ASSERT_EQ(RunGunvale("prefs set CashString 12345" + dirArg).exitCode, 0);
    ASSERT_EQ(RunGunvale("--headless --seconds 0.1" + dirArg).exitCode, 0);  // a log to keep
    // Both files are read before anything is spoiled, as they are the measure for "nothing lost".
    const std::string previousLog = ReadFile(dataDir / "gunvale.log");
    const std::string saved = ReadFile(save(dataDir));
    // GTEST_SKIP would end the test and drop the remaining cases, so a case that cannot be made is
    // only reported and passed over.
    if (!c.spoil(dataDir, disk)) {
      std::cout << "[ SKIPPED  ] " << c.name << ": needs a tmpfs mount, which this machine refuses\n";
      continue;
    }

    const ProcessResult r = RunGunvale("--headless --seconds 0.2" + dirArg);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Read before mending, so it shows the log just as the failed start left it.
    const std::string log = ReadFile(dataDir / "gunvale.log");
    if (c.logged) {
      EXPECT_NE(log.find(c.message), std::string::npos) << "gunvale.log:\n" << log;
    } else {
      // A start that reaches its log moves the previous one to gunvale.log.1, so equal text shows
      // that this start stopped earlier.
      EXPECT_EQ(log, previousLog) << "a start that stopped before its log must leave the last one alone";
    }
    c.mend(dataDir, disk);

    // Here the game has started with a new save, so there is no old value to read back and the
    // remaining checks do not apply.
    if (c.movedAside) {
      const auto copies = UnreadableCopies(dataDir);
      ASSERT_EQ(copies.size(), 1u);
      // A plain comparison inside EXPECT_TRUE keeps 8192 bytes out of the failure message.
      EXPECT_TRUE(ReadFile(copies[0]) == std::string(8192, '\x5a')) << "not moved aside untouched";
      continue;
    }
    EXPECT_TRUE(UnreadableCopies(dataDir).empty()) << "a save that could be read was moved aside";
    // Compared before the next command opens the save again, so a difference can only come from
    // the failed start or the mending.
    EXPECT_TRUE(ReadFile(save(dataDir)) == saved) << "the save's bytes changed";
    const ProcessResult got = RunGunvale("prefs get CashString" + dirArg);
    EXPECT_EQ(got.out, "12345\n") << got.err;
    EXPECT_EQ(RunGunvale("--headless --seconds 0.1" + dirArg).exitCode, 0) << "the mended surroundings play";
  }
}

TEST(GameRun, HeadlessRunEndsOnTheUnscaledClockAndStartsFromTheSplash) {
  TempDir dir;
  const auto trace = dir.path() / "trace.jsonl";
  // The second run on the same directory is what turns the first run's log into gunvale.log.1.
  for (int run = 0; run < 2; ++run) {
    const ProcessResult r = RunGunvale("--headless --seconds 0.5 --data-dir " + dir.path().string() +
                                       " --trace " + trace.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  // Takes the first line of the trace alone. The ordered parser keeps the fields as written, so
  // the comparison below covers their order too.
  const auto first = nlohmann::ordered_json::parse(ReadFile(trace).substr(0, ReadFile(trace).find('\n')));
  // The scene record falls on the first frame: 1/60 s, rounded to six places, is 0.016667 on both
  // clocks.
  EXPECT_EQ(first.dump(), R"({"t":0.016667,"rt":0.016667,"kind":"scene","name":"Splash","mode":"single"})");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "gunvale.log"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "gunvale.log.1")) << "the previous run's log is kept";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite"));
}

TEST(GameRun, ASecondGameOnTheSameDataDirectoryRefusesToStart) {
  TempDir dir;
  std::string error;
  // The test process holds the lock itself and keeps it until the end of the test, so it is still
  // taken while the game tries to start.
  const auto held = DataDirLock::Acquire(dir.path(), error);
  ASSERT_TRUE(held) << error;
  const ProcessResult r = RunGunvale("--headless --seconds 0.1 --data-dir " + dir.path().string());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("another Gunvale is running"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.sqlite")) << "the refused game touched the save";
}

TEST(GameRun, VersionNamesTheCommit) {
  const ProcessResult r = RunGunvale("--version");
  EXPECT_EQ(r.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(r.out.rfind("gunvale ", 0), 0u);
  EXPECT_NE(r.out.find("(commit "), std::string::npos);
}

// The test override shows its level (environment, level object, gear) while the stored level
// goes on counting; its value is checked like --level's.
TEST(GameRun, TheTestOverrideShowsItsLevelWhileTheStoredOneCounts) {
  TempDir dir;
  const auto dump = dir.path() / "dump.json";
  const ProcessResult r = RunGunvale("--headless --seconds 8 --level 3 --test-override 25 --data-dir " +
                                     dir.path().string() + " --dump " + dump.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto d = nlohmann::json::parse(ReadFile(dump));
  // Indexing a const json object with a key it lacks is undefined, so the key is checked before
  // the reads below.
  ASSERT_TRUE(d.contains("GameplayHandler")) << d.dump();
  const auto& scenes = d["scenes"];
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "FreightEnvironment"), scenes.end()) << scenes.dump();
  EXPECT_EQ(d["GameplayHandler"]["shownLevelIndex"], 25);
  EXPECT_EQ(d["GameplayHandler"]["currentLevelIndex"], 3);
  EXPECT_EQ(d["GameplayHandler"]["GlobalcurrentLevelIndex"], 3);

  // The values lie just above the range 0 to 35, just below it, and outside numbers altogether. No
  // data directory is named, as the refusal comes from the command line.
  for (const char* bad : {"36", "-1", "x"}) {
    const ProcessResult refused = RunGunvale(std::string("--headless --test-override ") + bad);
    EXPECT_EQ(refused.exitCode, 2) << bad;
    EXPECT_NE(refused.err.find("--test-override takes a level index from 0 to 35"), std::string::npos) << refused.err;
  }
}

}  // namespace
}  // namespace gv::test
