#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <fstream>
#include <sstream>
#include <string>

#include "support/Process.hpp"

namespace gv::test {
namespace {

// The bot on one level of each band, all four at once: every one must be won on seed 1.
TEST(Autoplay, TheBotWinsALevelOfEachBand) {
  TempDir dir;
  const auto json = dir.path() / "rows.json";
  const ProcessResult r = RunGunvale("playtest --levels 2,12,22,32 --seeds 1 --jobs 4 --json " + json.string());
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  const auto rows = nlohmann::json::parse(ReadFile(json));
  ASSERT_EQ(rows.size(), 4u) << r.out;
  for (const auto& row : rows) {
    EXPECT_TRUE(row["won"].get<bool>()) << row.dump();
    EXPECT_EQ(row["seed"], 1);
    EXPECT_GT(row["enemies"].get<int>(), 0) << row.dump();
    EXPECT_GT(row["frames"].get<int>(), 0) << "the bot's closing record was read: " << row.dump();
  }
  EXPECT_NE(r.out.find("playtest: level 32 seed 1: won"), std::string::npos) << r.out;
}

// A seed is a run: the same seed plays the same touches, so the same trace comes out. Level 1 opens
// with its story line (about 12 s) before the fight.
TEST(Autoplay, TheSameSeedPlaysTheSameRun) {
  std::string traces[2];
  for (std::string& trace : traces) {
    TempDir dir;
    const auto file = dir.path() / "trace.jsonl";
    const ProcessResult r = RunGunvale("--headless --autoplay --level 1 --seed 7 --seconds 30 --data-dir " +
                                       dir.path().string() + " --trace " + file.string());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    trace = ReadFile(file);
  }
  EXPECT_NE(traces[0].find("\"kind\":\"dialogue\",\"level\":1,\"speaker\":\"General\""), std::string::npos);
  EXPECT_NE(traces[0].find("\"kind\":\"shot\""), std::string::npos) << "the bot fired";
  EXPECT_NE(traces[0].find("\"kind\":\"autoplay\""), std::string::npos);
  EXPECT_EQ(traces[0], traces[1]);
}

// Level 12's first stop has its enemies standing in pairs: the bot lifts its aim and throws at one.
TEST(Autoplay, TheBotThrowsAGrenadeAtAGroup) {
  TempDir dir;
  const auto file = dir.path() / "trace.jsonl";
  const ProcessResult r = RunGunvale("--headless --autoplay --level 12 --seed 1 --seconds 40 --data-dir " +
                                     dir.path().string() + " --trace " + file.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string trace = ReadFile(file);
  EXPECT_NE(trace.find("\"kind\":\"grenade\",\"by\":\"player\""), std::string::npos) << trace.substr(0, 4000);
  EXPECT_EQ(trace.find("\"grenades\":0,"), std::string::npos) << "the bot counted its throw";
}

// On a first play of the airstrike's show level the lesson stops the fight at the second stop until
// the airstrike button is pressed: the bot presses it, and the planes come.
TEST(Autoplay, TheBotTakesTheAirstrikeLesson) {
  TempDir dir;
  const auto file = dir.path() / "trace.jsonl";
  const ProcessResult r = RunGunvale("--headless --autoplay --level 4 --seed 1 --seconds 40 --data-dir " +
                                     dir.path().string() + " --trace " + file.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string trace = ReadFile(file);
  EXPECT_NE(trace.find("\"kind\":\"airstrike\",\"event\":\"launch\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"kind\":\"airstrike\",\"event\":\"blast\""), std::string::npos);
  EXPECT_NE(trace.find("\"airstrikes\":1"), std::string::npos) << "the bot's record counts its press";
  EXPECT_NE(trace.find("\"event\":\"victory\""), std::string::npos);
}

// A first launch: the bot accepts the privacy notice, and the tutorial range follows; it throws in
// the grenade lesson and fells every practice target (they have no markers) up to the victory.
TEST(Autoplay, AFreshStartGoesFromThePrivacyNoticeThroughTheTutorial) {
  TempDir dir;
  const auto file = dir.path() / "trace.jsonl";
  const ProcessResult r = RunGunvale("--headless --autoplay --seed 1 --seconds 90 --data-dir " + dir.path().string() +
                                     " --trace " + file.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  int targets = 0, victories = 0, grenades = 0;
  bool accepted = false;
  std::istringstream lines(ReadFile(file));
  for (std::string line; std::getline(lines, line);) {
    const auto record = nlohmann::json::parse(line);
    const std::string kind = record.value("kind", "");
    targets += kind == "targetDown";
    grenades += kind == "grenade" && record.value("by", "") == "player";
    victories += kind == "level" && record.value("event", "") == "victory";
    accepted |= kind == "pref" && record.value("key", "") == "PPAcceptedString";
    if (kind == "autoplay") {
      EXPECT_EQ(record.value("grenades", -1), 1) << "the bot counted its throw";
    }
  }
  EXPECT_TRUE(accepted);
  EXPECT_EQ(grenades, 1) << "the lesson's throw";
  EXPECT_EQ(targets, 8) << "two, three and three practice targets";
  EXPECT_EQ(victories, 1);
}

// With a script, the bot plays the level and the script starts where the bot's run ends: after
// global level 6's claim and equip, in the menu, so the script's first step waits for it. A run
// cut off while the bot still plays never starts the script, and says so.
TEST(Autoplay, AScriptGoesOnWhereTheBotsLevelEnds) {
  TempDir dir;
  const auto dump = dir.path() / "dump.json";
  const auto script = dir.path() / "script.json";
  std::ofstream(script) << (R"({"steps": [{"waitFor": "OpenArsenalButton", "timeout": 30}, {"dump": ")" +
                        dump.generic_string() + R"("}]})");
  const auto trace = dir.path() / "trace.jsonl";
  const std::string common = " --headless --autoplay --level 6 --seed 1 --script " + script.string() + " --data-dir ";
  const ProcessResult r = RunGunvale(common + (dir.path() / "a").string() + " --seconds 400 --trace " + trace.string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto menu = nlohmann::json::parse(ReadFile(dump))["menu"];
  EXPECT_EQ(menu["panelStack"].back(), "mainMenuPanel") << menu.dump();
  const std::string records = ReadFile(trace);
  const size_t claim = records.find("\"event\":\"menuAfterClaim\"");
  ASSERT_NE(claim, std::string::npos);
  EXPECT_GT(records.find("\"kind\":\"autoplay\""), claim) << "the bot's figures close its own run";

  const ProcessResult cut = RunGunvale(common + (dir.path() / "b").string() + " --seconds 5");
  EXPECT_EQ(cut.exitCode, 3);
  EXPECT_NE(cut.err.find("the script did not start"), std::string::npos) << cut.err;
}

// The way back from a mission's last level: the bot wins global level 10, the level hands back to
// the menu at 11, and the main page shows mission 1 cleared, then the new-mission notice, then
// mission 2 as the current one.
TEST(Autoplay, BackFromAMissionsLastLevelTheMenuMovesOnToTheNextMission) {
  TempDir dir;
  const auto dump = [&](const char* name) { return (dir.path() / name).generic_string(); };
  const auto script = dir.path() / "script.json";
  std::ofstream(script) << R"({"steps": [{"waitFor": "MissionClearedScreen", "timeout": 30}, {"dump": ")" +
                               dump("cleared.json") +
                               R"("}, {"waitFor": "newMissionUnlockedScreen", "timeout": 10}, {"wait": 2.5},
                               {"dump": ")" + dump("next.json") + R"("}]})";
  const ProcessResult r = RunGunvale("--headless --autoplay --level 10 --seed 1 --seconds 500 --script " +
                                     script.string() + " --data-dir " + (dir.path() / "data").string());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto cleared = nlohmann::json::parse(ReadFile(dump("cleared.json")))["menu"];
  EXPECT_EQ(cleared["mission"], 1);
  EXPECT_EQ(cleared["missionCard"], 1);
  const auto next = nlohmann::json::parse(ReadFile(dump("next.json")))["menu"];
  EXPECT_EQ(next["mission"], 2);
  EXPECT_EQ(next["missionCard"], 2);
}

}  // namespace
}  // namespace gv::test
