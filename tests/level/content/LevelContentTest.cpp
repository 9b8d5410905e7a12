/*
 * Checks how level JSON is accepted or refused, at two depths: whole documents go through
 * LevelLoader::Parse, and a struct built by hand goes straight to LevelRules::Check. The document
 * tests begin with the valid SmallLevel, change it in place, serialise it and compare the errors
 * by JSON pointer and by a part of the message. The struct test looks at a single pointer, the
 * defeat count of stop 0, and passes over the rest. SmallLevel returns a fresh value on each call,
 * so no row sees the edits of another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "level/content/LevelLoader.hpp"
#include "level/content/LevelRules.hpp"
#include "support/CaseName.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

// Two stops of generated enemies, the smallest level that keeps every rule.
json SmallLevel() {
  // The parts are tied together: the two isStopPoint waypoints match the two coverPoints in order
  // and position, stop 0 asks for 2 defeats and has 2 generated enemies, and stop 1 asks for 1 and
  // has 1. The rows below break one tie or another, so a change here can make a row fail for a
  // different reason, or not at all.
  return json::parse(R"({
    "version": 1,
    "LevelReward": 120,
    "waypoints": [
      {"position": [0, 0, 0]},
      {"position": [0, 0, 10], "isStopPoint": true},
      {"position": [2, 0, 40], "isStopPoint": true}
    ],
    "coverPoints": [
      {"position": [0, 0, 10], "currentcover": "RightSitting", "MaxEnemiesToDefeat": 2,
       "enemyDetailsToBeAdded": [
         {"EnemyPositionMain": {"position": [0, 0, 25]}, "canPatrol": true, "patrolPoints": [[1, 0, 25]]},
         {"EnemyPositionMain": {"position": [3, 0, 26], "rotation": [0, 180, 0]}, "coverPoints": [[4, 0, 26]]}
       ]},
      {"position": [2, 0, 40], "currentcover": "LeftStanding", "MaxEnemiesToDefeat": 1,
       "enemyDetailsToBeAdded": [{"EnemyPositionMain": {"position": [2, 0, 55]}}]}
    ]
  })");
}

// Dumps the edited document back to text so that the loader's own reading of JSON runs too. The
// path is only the name that the errors carry; the content comes from the string.
ContentResult<LevelDef> Load(const json& level) {
  return LevelLoader::Parse(level.dump(), "levels/level_07.json");
}

// Fields that SmallLevel leaves out must come out with their defaults: hasBothGuns true,
// isTutorialLevel false, maxActiveEnemies 2 and lastCutSceneType None. The other expectations read
// back what the document states.
TEST(LevelContent, ReadsTheSmallLevelWithTheStructDefaults) {
  const auto r = Load(SmallLevel());
  // ASSERT leaves the test before r.value is dereferenced below, and front() in the message is
  // evaluated only when the check fails.
  ASSERT_TRUE(r.ok()) << r.errors.front().ToString();
  const LevelDef& level = *r.value;
  EXPECT_EQ(level.LevelReward, 120);
  EXPECT_TRUE(level.hasBothGuns);
  EXPECT_FALSE(level.isTutorialLevel);
  ASSERT_EQ(level.coverPoints.size(), 2u);
  const CoverPointDef& stop = level.coverPoints[1];
  EXPECT_EQ(stop.currentcover, Cover::LeftStanding);
  EXPECT_EQ(stop.maxActiveEnemies, 2);
  EXPECT_EQ(stop.lastCutSceneType, LastCutSceneType::None);
  const EnemyDetailsToBeAdded& enemy = level.coverPoints[0].enemyDetailsToBeAdded[1];
  EXPECT_EQ(enemy.EnemyPositionMain.rotation, Vector3(0, 180, 0));
  EXPECT_EQ(enemy.coverPoints.size(), 1u);
  EXPECT_TRUE(level.coverPoints[0].enemyDetailsToBeAdded[0].canPatrol);
}

// breakIt edits the document in place. The pointer must equal that of an error in full, so a row
// pins down the place as well as the reason.
struct BrokenLevel {
  const char* what;
  std::function<void(json&)> breakIt;
  std::string pointer;
  std::string message;  // a part of the expected message
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const BrokenLevel& c, std::ostream* os) { *os << c.what; }

class BrokenLevelFile : public testing::TestWithParam<BrokenLevel> {};

// One edit may raise several errors, so it is enough that one of them fits the row, but each must
// name the file. The collected text is printed when none fits, to show what was reported instead.
TEST_P(BrokenLevelFile, IsRefusedWithFilePointerAndReason) {
  json level = SmallLevel();
  GetParam().breakIt(level);
  const auto r = Load(level);
  ASSERT_FALSE(r.ok());
  std::string all;
  bool found = false;
  for (const ContentError& e : r.errors) {
    all += e.ToString() + "\n";
    EXPECT_EQ(e.file, "levels/level_07.json");
    // Both halves must hold for the same error: the right pointer on one and the right words on
    // another do not count.
    found =
        found || (e.pointer == GetParam().pointer && e.message.find(GetParam().message) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << GetParam().pointer << ": ..." << GetParam().message << "...\ngot:\n"
                     << all;
}

// The non-const operator[] creates what it does not find, so a mistyped key or an index past stops
// 0 and 1 would add a null entry instead of failing here.
json& Stop(json& level, int i) { return level["coverPoints"][i]; }
json& Enemy(json& level, int i, int j) { return level["coverPoints"][i]["enemyDetailsToBeAdded"][j]; }

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenLevelFile,
    testing::Values(
        BrokenLevel{"count as text", [](json& l) { Stop(l, 1)["MaxEnemiesToDefeat"] = "two"; },
                    "/coverPoints/1/MaxEnemiesToDefeat", R"(expected an integer from 1 to 100, got "two")"},
        BrokenLevel{"no active enemies", [](json& l) { Stop(l, 1)["maxActiveEnemies"] = 0; },
                    "/coverPoints/1/maxActiveEnemies", "expected an integer from 1 to 16, got 0"},
        BrokenLevel{"negative reward", [](json& l) { l["LevelReward"] = -5; }, "/LevelReward", "got -5"},
        BrokenLevel{"misspelt enemy flag", [](json& l) { Enemy(l, 0, 1)["hasHat"] = true; },
                    "/coverPoints/0/enemyDetailsToBeAdded/1/hasHat", "unknown key"},
        BrokenLevel{"stop without position", [](json& l) { Stop(l, 0).erase("position"); },
                    "/coverPoints/0/position", "missing"},
        BrokenLevel{"enemy without start", [](json& l) { Enemy(l, 1, 0).erase("EnemyPositionMain"); },
                    "/coverPoints/1/enemyDetailsToBeAdded/0/EnemyPositionMain", "missing"},
        BrokenLevel{"unknown cover", [](json& l) { Stop(l, 0)["currentcover"] = "Sitting"; },
                    "/coverPoints/0/currentcover", R"(expected one of "RightSitting", "LeftSitting")"},
        BrokenLevel{"cover by number", [](json& l) { Stop(l, 0)["currentcover"] = 0; },
                    "/coverPoints/0/currentcover", "got 0"},
        BrokenLevel{"route as object", [](json& l) { l["waypoints"] = json::object(); }, "/waypoints",
                    "expected an array of objects, got an object"},
        BrokenLevel{"no stops", [](json& l) { l["coverPoints"] = json::array(); }, "/coverPoints",
                    "expected from 1 to 32 entries, got 0"},
        BrokenLevel{"far away", [](json& l) { l["waypoints"][0]["position"][2] = 1e6; },
                    "/waypoints/0/position/2", "expected a number from -5000 to 5000, got 1000000"},
        BrokenLevel{"no version", [](json& l) { l.erase("version"); }, "/version", "missing"},
        // The rules beyond types.
        BrokenLevel{"fewer generated than needed", [](json& l) { Stop(l, 0)["MaxEnemiesToDefeat"] = 3; },
                    "/coverPoints/0/MaxEnemiesToDefeat",
                    "needs 3 defeats, but the stop has only 2 opponents in enemyDetailsToBeAdded"},
        BrokenLevel{"patrol with nowhere to go",
                    [](json& l) { Enemy(l, 0, 0)["patrolPoints"] = json::array(); },
                    "/coverPoints/0/enemyDetailsToBeAdded/0/patrolPoints", "empty, but canPatrol is set"},
        BrokenLevel{"route misses a stop", [](json& l) { l["waypoints"][2].erase("isStopPoint"); },
                    "/waypoints", "the route has 1 stops (isStopPoint), expected 2"},
        BrokenLevel{"route stop elsewhere",
                    [](json& l) {
                      // Only x is moved, by 0.2 from stop 1 at (2, 0, 40), and that is already too
                      // far for the route to count as reaching the stop.
                      l["waypoints"][2]["position"] = {2.2, 0, 40};
                    },
                    "/waypoints/2/position",
                    "stop 1 of the route is at (2.2, 0, 40), but /coverPoints/1 stands at"},
        BrokenLevel{"slide into nothing", [](json& l) { l["waypoints"][0]["isSlidePoint"] = true; },
                    "/waypoints/0/isSlidePoint", "not a stop"},
        BrokenLevel{"authored on a generated stop",
                    [](json& l) {
                      // The inner pair of a string and a value becomes an object, and the braces
                      // around it, holding no such pair directly, become an array: a list with one
                      // authored opponent.
                      Stop(l, 1)["Enemies"] = {{{"position", {0, 0, 50}}}};
                    },
                    "/coverPoints/1/Enemies", "authored opponents are used only on the tutorial level"},
        BrokenLevel{"vehicle stop without its vehicle", [](json& l) { Stop(l, 1)["hasAIVehicle"] = true; },
                    "/coverPoints/1/MaxEnemiesToDefeat", "with 0 guns in Enemies: it must equal the number of guns"},
        BrokenLevel{"vehicle stop without the launcher",
                    [](json& l) {
                      // Turns stop 1 into a vehicle stop with one entry in Enemies and one defeat
                      // but leaves hasRPG unset. The next row sets hasRPG and is refused for its
                      // count instead.
                      json& s = Stop(l, 1);
                      s.erase("enemyDetailsToBeAdded");
                      s["hasAIVehicle"] = true;
                      s["MaxEnemiesToDefeat"] = 1;
                      s["Enemies"] = {{{"name", "Vehicle"}, {"position", {0, 0, 60}}}};
                    },
                    "/coverPoints/1/hasRPG", "needs the launcher"},
        BrokenLevel{"vehicle stop with a gun to spare",
                    [](json& l) {
                      // The two entries in Enemies count as 2 guns against 1 defeat. A vehicle
                      // stop needs the numbers equal, so a surplus is refused here, while a
                      // surplus of generated enemies at an ordinary stop is accepted.
                      json& s = Stop(l, 1);
                      s.erase("enemyDetailsToBeAdded");
                      s["hasAIVehicle"] = true;
                      s["hasRPG"] = true;
                      s["MaxEnemiesToDefeat"] = 1;
                      s["Enemies"] = {{{"position", {-5, 0, 60}}}, {{"position", {5, 0, 60}}}};
                    },
                    "/coverPoints/1/MaxEnemiesToDefeat", "is 1 at a vehicle stop (hasAIVehicle) with 2 guns"},
        BrokenLevel{"a route for a stop of soldiers",
                    [](json& l) {
                      // The stop keeps its generated enemies and hasAIVehicle stays unset, so this
                      // also puts authored opponents on a generated stop, as an earlier row does.
                      // The row therefore relies on the search through all errors and not on the
                      // first one.
                      Stop(l, 1)["Enemies"] = {{{"position", {0, 0, 50}}, {"route", {{0, 0, 70}}}}};
                    },
                    "/coverPoints/1/Enemies/0/route", "only a vehicle drives a route"},
        BrokenLevel{"cut scene before the end",
                    [](json& l) { Stop(l, 0)["currentcover"] = "hasLastCutscene"; },
                    "/coverPoints/0/currentcover", "not the last"},
        BrokenLevel{"an ending line after an opening one",
                    [](json& l) {
                      // All three edits are needed for this refusal: the opening cut scene, the
                      // final cut scene at the last stop, and a kind with an ending line. The same
                      // TowerBlast is accepted without the opening in the last test below.
                      l["hasStartingCutscene"] = true;
                      Stop(l, 1)["currentcover"] = "hasLastCutscene";
                      Stop(l, 1)["lastCutSceneType"] = "TowerBlast";
                    },
                    "/coverPoints/1/lastCutSceneType", "with an ending line on a level with an opening cut scene"},
        BrokenLevel{"a level that opens at its final stop",
                    [](json& l) {
                      // Stop 1 and the stop mark of its waypoint go together, so the route and the
                      // stops still agree at one each. The stop that is left is first and last at
                      // once, and its final cut scene has no fight before it.
                      l["coverPoints"].erase(1);
                      l["waypoints"][2].erase("isStopPoint");
                      Stop(l, 0)["currentcover"] = "hasLastCutscene";
                    },
                    "/coverPoints/0/currentcover", "needs a fight before it"},
        BrokenLevel{"airstrike past the last stop",
                    [](json& l) {
                      // The points may not outnumber the stops: 3 against the 2 of SmallLevel.
                      // Their positions are all the same because only the count matters to this
                      // row.
                      l["AirstrikePoints"] = json::array();
                      for (int i = 0; i < 3; ++i) {
                        l["AirstrikePoints"].push_back({{"position", {0, 30, -40}}});
                      }
                    },
                    "/AirstrikePoints", "3 entries for 2 cover points"}),
    [](const testing::TestParamInfo<BrokenLevel>& row) {
      // gtest wants distinct names made of letters, digits and underscores. Only spaces are
      // replaced, so "count as text" becomes count_as_text, and a row's text must hold no commas
      // or hyphens; the second table has commas and goes through test::CaseName.
      std::string name;
      for (char ch : std::string(row.param.what)) {
        name += (ch == ' ') ? '_' : ch;
      }
      return name;
    });

// The stop/opponent rule on the struct itself: which opponents count depends on the level and
// the stop, and a final cut-scene stop needs none.
struct OpponentCase {
  // The rows fill these fields by position. The two flags and the three counts must keep their
  // order, since swapping neighbours of the same type would still compile and quietly change what
  // the rows mean.
  const char* what;
  bool tutorial;
  bool vehicle;
  Cover cover;
  int generated;
  int authored;
  int defeats;
  bool accepted;
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const OpponentCase& c, std::ostream* os) { *os << c.what; }

class StopOpponentRule : public testing::TestWithParam<OpponentCase> {};

// Builds a level of one stop in memory and calls the rules directly, so the loader's checks of
// types and ranges play no part in the result.
TEST_P(StopOpponentRule, RefusesAStopThatCanNeverBeCleared) {
  const OpponentCase& c = GetParam();
  LevelDef level;
  level.isTutorialLevel = c.tutorial;
  CoverPointDef stop;
  stop.hasAIVehicle = c.vehicle;
  stop.currentcover = c.cover;
  stop.MaxEnemiesToDefeat = c.defeats;
  // Only the number of entries is set here and on the next line; the entries themselves stay as
  // constructed by default.
  stop.enemyDetailsToBeAdded.resize(static_cast<size_t>(c.generated));
  stop.Enemies.resize(static_cast<size_t>(c.authored));
  level.coverPoints.push_back(stop);
  // One waypoint at the stop's own position, so that the route matches the stop.
  level.waypoints.push_back({stop.position, true, false, false});

  ContentContext context("level.json");
  LevelRules::Check(level, context);
  bool refusedForCount = false;
  for (const ContentError& e : context.errors()) {
    // A level of one stop can break other rules as well, such as a final cut scene with no fight
    // before it. Those errors have other pointers and say nothing about the count, so they are
    // left out.
    refusedForCount = refusedForCount || e.pointer == "/coverPoints/0/MaxEnemiesToDefeat";
  }
  EXPECT_EQ(refusedForCount, !c.accepted) << c.what;
}

// With 1 generated, 5 authored and 2 defeats, an ordinary stop counts only the 1 and is refused.
// The tutorial row is the mirror image: 5 generated, 1 authored and 2 defeats, and only the
// authored one counts. The vehicle row with 3 generated and no authored is refused too, as its
// guns come from the authored list.
INSTANTIATE_TEST_SUITE_P(
    Table, StopOpponentRule,
    testing::Values(
        OpponentCase{"generated, enough", false, false, Cover::RightSitting, 3, 0, 3, true},
        OpponentCase{"generated, more than enough", false, false, Cover::LeftStanding, 4, 0, 2, true},
        OpponentCase{"generated, one short", false, false, Cover::RightSitting, 2, 0, 3, false},
        OpponentCase{"generated stop ignores authored", false, false, Cover::RightSitting, 1, 5, 2, false},
        OpponentCase{"tutorial, targets enough", true, false, Cover::RightSitting, 0, 2, 2, true},
        OpponentCase{"tutorial ignores generated", true, false, Cover::RightSitting, 5, 1, 2, false},
        OpponentCase{"vehicle, enough", false, true, Cover::RightStanding, 0, 1, 1, true},
        OpponentCase{"vehicle, none", false, true, Cover::RightStanding, 3, 0, 1, false},
        OpponentCase{"vehicle, a gun more than the count", false, true, Cover::RightStanding, 0, 2, 1, false},
        OpponentCase{"final cut scene needs none", false, false, Cover::hasLastCutscene, 0, 0, 2, true}),
    [](const testing::TestParamInfo<OpponentCase>& row) { return test::CaseName(row.param.what); });

}  // namespace
}  // namespace gv

namespace gv {
namespace {

// The dialogue box picks the opening line on a level that opens with a cut scene, so a final cut
// scene that types an ending line (kinds 2 to 7) cannot share a level with an opening cut scene.
TEST(LevelContent, AnOpeningCutSceneRefusesAFinalCutSceneWithAnEndingLine) {
  struct Row {
    const char* kind;
    bool opening;
    bool refused;
  };
  // The last two rows show that neither condition refuses alone: OpenChestBox passes with an
  // opening, and TowerBlast passes without one.
  const Row rows[] = {{"TowerBlast", true, true},    {"DestroyTrainCargo", true, true}, {"FreeHostages", true, true},
                      {"OpenChestBox", true, false}, {"TowerBlast", false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.kind << (r.opening ? " with" : " without") << " an opening");
    json level = SmallLevel();
    level["hasStartingCutscene"] = r.opening;
    // Replaces stop 1 whole, so it has no enemies and no MaxEnemiesToDefeat; a stop with the final
    // cut scene is accepted without them. The position must stay that of the last waypoint, or the
    // route would no longer match.
    level["coverPoints"][1] = {
        {"position", {2, 0, 40}}, {"currentcover", "hasLastCutscene"}, {"lastCutSceneType", r.kind}};
    const auto result = Load(level);
    ASSERT_EQ(!result.ok(), r.refused);
    if (!r.refused) continue;
    // The clash is reported once, at the kind of the final cut scene, and hasStartingCutscene
    // appears only in the message.
    ASSERT_EQ(result.errors.size(), 1u) << result.errors.front().ToString();
    EXPECT_EQ(result.errors[0].file, "levels/level_07.json");
    EXPECT_EQ(result.errors[0].pointer, "/coverPoints/1/lastCutSceneType");
    EXPECT_NE(result.errors[0].message.find("hasStartingCutscene"), std::string::npos);
  }
}

}  // namespace
}  // namespace gv
