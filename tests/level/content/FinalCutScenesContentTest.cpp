// The shipped final cut scenes: which levels end in which kind, the ad levels, and the cut-scene
// content file with its refusals.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "level/FinalCutSceneStage.hpp"
#include "level/LootBoxOpen.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "level/content/FinalCutScenesLoader.hpp"

namespace gv::test {
namespace {

using json = nlohmann::json;

// The function names that timeline and loot box events may call come from the classes themselves,
// not from a second list kept here.
const FinalCutScenesLoader::Receivers kReceivers{FinalCutSceneStage::EventNames(), LootBoxOpen::EventNames()};

// The cut-scene type counts only when the last stop is marked as a cut-scene stop; otherwise the
// level has no ending, whatever the field holds. The level must have at least one stop.
LastCutSceneType EndingOf(const LevelDef& level) {
  const CoverPointDef& last = level.coverPoints.back();
  return last.currentcover == Cover::hasLastCutscene ? last.lastCutSceneType : LastCutSceneType::None;
}

TEST(ShippedFinalCutScenes, EveryKindEndsSomeLevelAndTheEndingLineLevelsTypeTheirLine) {
  const auto catalogue = ContentCatalogue::Load(ContentCatalogue::DefaultDirectory());
  ASSERT_TRUE(catalogue.ok());
  const ContentCatalogue& c = *catalogue.value;
  std::set<int> kinds;
  std::set<int> chestLevels;
  for (size_t i = 0; i < c.levels.size(); ++i) {
    const LastCutSceneType ending = EndingOf(c.levels[i]);
    if (ending == LastCutSceneType::None) continue;
    SCOPED_TRACE(i);
    kinds.insert(static_cast<int>(ending));
    if (ending == LastCutSceneType::OpenChestBox) chestLevels.insert(static_cast<int>(i));
    EXPECT_GE(c.levels[i].coverPoints.size(), 2u);  // a fight before the ending
    EXPECT_FALSE(c.levels[i].isTutorialLevel);
  }
  // Set equality works both ways: each kind from 1 to 7 ends at least one level, and no other
  // value appears.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
  for (const int level : {6, 10, 13, 20, 25, 30}) {
    const int kind = static_cast<int>(EndingOf(c.levels[static_cast<size_t>(level)]));
    EXPECT_TRUE(kind >= 2 && kind <= 7) << "level " << level << " ends in kind " << kind;
  }
  // The ad levels are levels whose action asks for it, never a chest's.
  EXPECT_FALSE(c.gameplay.levelsToShowVideoRewardOnCutscene.empty());
  for (const int level : c.gameplay.levelsToShowVideoRewardOnCutscene) {
    // Stops the test before the number is used as an index into the levels.
    ASSERT_LT(level, ContentCatalogue::kLevelCount);
    EXPECT_NE(EndingOf(c.levels[static_cast<size_t>(level)]), LastCutSceneType::None) << level;
    EXPECT_FALSE(chestLevels.count(level)) << level;
  }
}

// Reads the file anew on each call, so an edit made for one row cannot reach the next.
json ShippedCutScenes() {
  json doc;
  std::ifstream(ContentCatalogue::DefaultDirectory() / FinalCutScenesLoader::kRelativePath) >> doc;
  return doc;
}

TEST(ShippedFinalCutScenes, TheCutSceneFileLoadsAndBrokenOnesAreRefusedWithTheirPlace) {
  // The unedited file has to pass first; only then can a refusal below be put down to the row's
  // edit.
  const auto shipped = FinalCutScenesLoader::Parse(ShippedCutScenes().dump(), "final_cutscenes.json", kReceivers);
  ASSERT_TRUE(shipped.ok()) << shipped.errors[0].ToString();
  EXPECT_EQ(shipped.value->cameras.size(), 7u);
  EXPECT_EQ(shipped.value->timelines[1]->name, "TowerBlast");

  // The change is a std::function because some rows capture the reward helper, which a plain
  // function pointer cannot do. The last field is a fragment looked for in the message; an empty
  // one matches any message.
  struct Row {
    const char* what;
    std::function<void(json&)> change;
    const char* pointer;
    const char* says;
  };
  // Returns a reference to the last loot box event, so rows edit the document itself and not a
  // copy. The shipped file has one reward moment, in this event: renaming its function leaves 0,
  // and appending a copy makes 2.
  auto reward = [](json& d) -> json& { return d["lootBox"]["events"].back(); };
  const Row rows[] = {
      {"six kinds", [](json& d) { d["kinds"].erase(6); }, "/kinds", "expected the 7 kinds"},
      {"a kind in another's place", [](json& d) { d["kinds"][1]["type"] = "TakePapers"; }, "/kinds/1/type",
       "entry 1 is for kind 2"},
      {"an event after the end", [](json& d) { d["kinds"][0]["timeline"]["events"][0]["time"] = 8; },
       "/kinds/0/timeline/events/0/time", "after the end"},
      {"no reward moment", [&](json& d) { reward(d)["function"] = "ChestBoxOpen"; }, "/lootBox/events",
       "exactly once, got 0"},
      {"two reward moments", [&](json& d) { d["lootBox"]["events"].push_back(reward(d)); }, "/lootBox/events",
       "exactly once, got 2"},
      {"a reward in the warm-up", [&](json& d) { reward(d)["time"] = 0.8; }, "/lootBox/events/4/time",
       "after the tutorial's 1 s"},
      {"a side past 1", [](json& d) { d["kinds"][3]["camera"]["CameraSide"] = 2; }, "/kinds/3/camera/CameraSide",
       ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    json doc = ShippedCutScenes();
    r.change(doc);
    const auto loaded = FinalCutScenesLoader::Parse(doc.dump(), "final_cutscenes.json", kReceivers);
    ASSERT_FALSE(loaded.ok());
    // One edit must give exactly one error, so a fault that sets off further complaints fails
    // here.
    ASSERT_EQ(loaded.errors.size(), 1u) << loaded.errors[0].ToString();
    EXPECT_EQ(loaded.errors[0].pointer, r.pointer);
    EXPECT_NE(loaded.errors[0].message.find(r.says), std::string::npos) << loaded.errors[0].message;
  }
}

}  // namespace
}  // namespace gv::test
