#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/prefs/DataDirLock.hpp"
#include "support/Process.hpp"

namespace gv::test {
namespace {

struct BadStart {
  std::string arguments;
  int exitCode;
  std::string message;
};

TEST(GameRun, BadCommandLinesAndDirectoriesStopWithAClearMessage) {
  TempDir dir;
  std::ofstream(dir.path() / "a-file") << "x";
  const std::string blocked = (dir.path() / "a-file" / "data").string();
  const std::vector<BadStart> cases = {
      {"--bogus", 2, "unknown option \"--bogus\""},
      {"--headless --seconds", 2, "--seconds needs a value"},
      {"--headless --seconds soon", 2, "--seconds takes a number"},
      {"--headless --seed -4", 2, "--seed takes a whole number"},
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

TEST(GameRun, HeadlessRunEndsOnTheUnscaledClockAndStartsFromTheSplash) {
  TempDir dir;
  const auto trace = dir.path() / "trace.jsonl";
  for (int run = 0; run < 2; ++run) {
    const ProcessResult r = RunGunvale("--headless --seconds 0.5 --data-dir " + dir.path().string() +
                                       " --trace " + trace.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  const auto first = nlohmann::ordered_json::parse(ReadFile(trace).substr(0, ReadFile(trace).find('\n')));
  EXPECT_EQ(first.dump(), R"({"t":0.016667,"rt":0.016667,"kind":"scene","name":"Splash","mode":"single"})");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "gunvale.log"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "gunvale.log.1")) << "the previous run's log is kept";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.sqlite"));
}

TEST(GameRun, ASecondGameOnTheSameDataDirectoryRefusesToStart) {
  TempDir dir;
  std::string error;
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
  ASSERT_TRUE(d.contains("GameplayHandler")) << d.dump();
  const auto& scenes = d["scenes"];
  EXPECT_NE(std::find(scenes.begin(), scenes.end(), "FreightEnvironment"), scenes.end()) << scenes.dump();
  EXPECT_EQ(d["GameplayHandler"]["shownLevelIndex"], 25);
  EXPECT_EQ(d["GameplayHandler"]["currentLevelIndex"], 3);
  EXPECT_EQ(d["GameplayHandler"]["GlobalcurrentLevelIndex"], 3);

  for (const char* bad : {"36", "-1", "x"}) {
    const ProcessResult refused = RunGunvale(std::string("--headless --test-override ") + bad);
    EXPECT_EQ(refused.exitCode, 2) << bad;
    EXPECT_NE(refused.err.find("--test-override takes a level index from 0 to 35"), std::string::npos) << refused.err;
  }
}

}  // namespace
}  // namespace gv::test
