/*
 * Checks how a playtest run is judged from its trace and how the playtest command line is read.
 * PlaytestRow takes the trace one line at a time and keeps running totals; over() tells when the
 * outcome is settled, and Json() gives the finished row. The order of the lines matters, because
 * the same record counts or not depending on what came before it. No game is run: the traces are
 * written out by hand.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CommandLine.hpp"
#include "app/PlaytestCommand.hpp"
#include "app/PlaytestRun.hpp"
#include "platform/core/Log.hpp"

namespace gv::test {
namespace {

// The level is set before the first line is read, since winning means that a level other than this
// one gets stored.
PlaytestRow RowOf(const std::vector<std::string>& lines, int level = 0) {
  PlaytestRow row;
  row.level = level;
  for (const std::string& line : lines) row.Read(line);
  return row;
}

TEST(PlaytestRow, AWonRunIsReadFromItsTrace) {
  // The run is for level 4. The first record stores 4 itself and so wins nothing; the 5 at 33.9 s
  // does. The broken line in the middle has to be passed over without disturbing the totals.
  const PlaytestRow row = RowOf({
      R"({"t":0,"rt":0,"kind":"pref","key":"currentLevelString","value":4})",
      R"({"t":3.7,"rt":3.7,"kind":"scene","name":"DesertEnvironment","mode":"single"})",
      R"({"t":6.2,"rt":6.2,"kind":"stop","index":0,"event":"arrive"})",
      R"({"t":7.9,"rt":7.9,"kind":"shot","weapon":"Scout Carbine","hit":"Enemy"})",
      R"({"t":8.4,"rt":8.4,"kind":"shot","weapon":"Scout Carbine","hit":"Concrete"})",
      R"({"t":8.9,"rt":8.9,"kind":"shot","weapon":"Scout Carbine","hit":null})",
      R"({"t":9.4,"rt":9.4,"kind":"shot","weapon":"Scout Carbine","hit":"Enemy"})",
      R"({"t":9.4,"rt":9.4,"kind":"enemyDeath","stop":0,"zone":"Head"})",
      R"({"t":10,"rt":10,"kind":"playerDeath"})",
      R"({"t":10.1,"rt":10.1,"kind":"level","event":"defeat"})",
      R"({"t":11,"rt":11,"kind":"revive"})",
      "not a record",
      R"({"t":12.9,"rt":12.9,"kind":"stop","index":0,"event":"leave"})",
      R"({"t":21.1,"rt":21.1,"kind":"stop","index":1,"event":"arrive"})",
      R"({"t":28.2,"rt":28.2,"kind":"level","event":"victory"})",
      // After the victory, until the next level is stored: not part of the fight.
      R"({"t":29,"rt":29,"kind":"shot","weapon":"Scout Carbine","hit":"Enemy"})",
      R"({"t":29.5,"rt":29.5,"kind":"revive"})",
      R"({"t":33.9,"rt":33.9,"kind":"pref","key":"currentLevelString","value":5})",
      // After it, until the child has stopped: nothing.
      R"({"t":34,"rt":34,"kind":"playerDeath"})",
      R"({"t":35,"rt":35,"kind":"autoplay","frames":1860,"healthLost":37,"shots":4,"hits":2})",
  }, 4);
  EXPECT_TRUE(row.won);
  // The run's time is that of the record that stored level 5, not of the last line, at 35 s.
  EXPECT_DOUBLE_EQ(row.gameSeconds, 33.9);
  EXPECT_NEAR(row.fightSeconds, 28.2 - 6.2, 1e-9) << "from the first arrival to the victory";
  // Four shots fall before the victory, at 7.9, 8.4, 8.9 and 9.4 s, and two of them hit an Enemy,
  // so the ratio is 2 / 4. Counting the shot at 29 s would give 5 shots and 0.6.
  EXPECT_EQ(row.shots, 4);
  EXPECT_DOUBLE_EQ(row.hitRatio, 0.5);
  EXPECT_EQ(row.enemies, 1);
  // The death at 34 s comes after the run was won and is left out, just as the revive at 29.5 s
  // is.
  EXPECT_EQ(row.deaths, 1);
  EXPECT_EQ(row.revives, 1);
  EXPECT_EQ(row.defeats, 1);
  // Frames and lost health come from the autoplay record, which is still read although the run is
  // already over.
  EXPECT_EQ(row.frames, 1860);
  EXPECT_EQ(row.healthLost, 37);
  const auto json = nlohmann::ordered_json::parse(row.Json());
  // Fixes the names and the order of the fields. A won run has no reason field.
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "seed", "won", "gameSeconds", "fightSeconds", "healthLost",
                                            "shots", "hitRatio", "deaths", "revives", "enemies", "frames",
                                            "realSeconds", "speed"}));
}

// A run is won by what the game stored, not by the record of its victory.
TEST(PlaytestRow, ARunIsWonOnlyOnceTheNextLevelIsStored) {
  const std::string victory = R"({"t":20,"rt":20,"kind":"level","event":"victory"})";
  const std::string claim = R"({"t":20,"rt":20,"kind":"level","event":"menuAfterClaim"})";
  const std::string menu = R"({"t":21,"rt":21,"kind":"scene","name":"MainMenu","mode":"single"})";
  auto stored = [](int value) {
    return Cat(R"({"t":22,"rt":22,"kind":"pref","key":"currentLevelString","value":)", value, "}");
  };
  struct Case {
    const char* name;
    int level;
    std::vector<std::string> lines;
    bool won;
  };
  // Level 12 is won by storing 13, not by storing 12 again. Two steps break the simple count: 35
  // is the last index and goes on to 1, and at level 6 the claim followed by the menu scene counts
  // without any stored level.
  const std::vector<Case> cases = {
      {"a victory alone", 12, {victory}, false},
      {"a victory and the next level", 12, {victory, stored(13)}, true},
      {"the level stored again", 12, {stored(12), victory, stored(12)}, false},
      {"another key", 12, {victory, R"({"t":22,"rt":22,"kind":"pref","key":"GlobalLevelString","value":13})"}, false},
      {"the last level goes on to 1", 35, {victory, stored(1)}, true},
      {"the tutorial goes on to 1", 0, {R"({"t":9,"rt":9,"kind":"level","event":"victory"})", stored(1)}, true},
      {"the claim at global level 6, then the menu", 6, {claim, menu}, true},
      {"the menu without the claim", 6, {menu}, false},
  };
  for (const Case& c : cases) {
    const PlaytestRow row = RowOf(c.lines, c.level);
    EXPECT_EQ(row.won, c.won) << c.name;
    // None of these traces holds three defeats or deaths, so a run here can be over only by being
    // won.
    EXPECT_EQ(row.over(), c.won) << c.name;
  }
}

TEST(PlaytestRow, ThreeDefeatsOrThreeDeathsEndARunAsLost) {
  const std::string defeat = R"({"t":1,"rt":1,"kind":"level","event":"defeat"})";
  const std::string death = R"({"t":1,"rt":1,"kind":"playerDeath"})";
  struct Case {
    std::vector<std::string> lines;
    bool over;
  };
  // Defeats and deaths are tallied apart: two deaths and one defeat make three records but leave
  // the run open.
  const std::vector<Case> cases = {
      {{defeat, defeat}, false},
      {{defeat, defeat, defeat}, true},
      {{death, death, death}, true},  // where a defeat is traced once per level only
      {{death, defeat, death}, false},
  };
  for (const Case& c : cases) {
    const PlaytestRow row = RowOf(c.lines);
    EXPECT_EQ(row.over(), c.over) << c.lines.size() << " records";
    EXPECT_FALSE(row.won);
  }
  // The third defeat closes the row, so the victory after it changes nothing. The autoplay record
  // is still taken in, and its gaveUp text becomes the reason.
  PlaytestRow lost = RowOf({defeat, defeat, defeat, R"({"t":2,"rt":2,"kind":"level","event":"victory"})",
                            R"({"t":3,"rt":3,"kind":"autoplay","frames":9,"healthLost":300,"gaveUp":"x"})"});
  EXPECT_FALSE(lost.won) << "a victory after the third defeat does not count";
  EXPECT_EQ(lost.reason, "x");
  EXPECT_NE(lost.Json().find("\"reason\":\"x\""), std::string::npos);
}

TEST(Playtest, UsageErrorsNameTheOptionAndExitTwo) {
  // The level lists fail in three ways: 36 is past the last index, 35; 5-2 runs backwards; 2,,3
  // has an empty entry. Zero jobs is refused too, although it is a number.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--levels", "36"}, "--levels takes level indices"},
      {{"--levels", "5-2"}, "--levels takes level indices"},
      {{"--levels", "2,,3"}, "--levels takes level indices"},
      {{"--seeds", "x"}, "--seeds takes seeds"},
      {{"--jobs", "0"}, "--jobs takes a number"},
      {{"--json"}, "--json needs a value"},
      {{"--fast"}, "unknown option \"--fast\""},
  };
  for (const auto& [args, message] : cases) {
    // The command writes to the streams it is given, so its messages can be read here without
    // starting a process.
    std::ostringstream out, err;
    EXPECT_EQ(RunPlaytestCommand(args, out, err), 2) << args[0];
    EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
  }
}

TEST(Playtest, TheCommandLineHandsItsWordsOnAndTakesTheBotWithAScript) {
  std::string error;
  const auto playtest = CommandLine::Parse({"playtest", "--levels", "2,12"}, error);
  ASSERT_TRUE(playtest);
  EXPECT_EQ(playtest->mode, CommandLine::Mode::Playtest);
  // The word playtest picks the mode and is dropped; the words after it are passed on in their
  // order.
  EXPECT_EQ(playtest->playtestArgs, (std::vector<std::string>{"--levels", "2,12"}));
  const auto bot = CommandLine::Parse({"--headless", "--autoplay"}, error);
  ASSERT_TRUE(bot);
  EXPECT_TRUE(bot->autoplay);
  // The bot plays the level first and the script goes on from there.
  const auto both = CommandLine::Parse({"--autoplay", "--script", "s.json"}, error);
  ASSERT_TRUE(both) << error;
  EXPECT_TRUE(both->autoplay);
  EXPECT_EQ(both->scriptFile, "s.json");
}

}  // namespace
}  // namespace gv::test
