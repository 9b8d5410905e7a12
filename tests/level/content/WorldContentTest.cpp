/*
 * Checks the loaders of the environment file and of gameplay.json, first on small valid documents
 * and then on copies with a single edit. A flag in each row picks the document and its loader,
 * while the edit and the search for a fitting error are shared. All text stays in memory, and
 * env.json and gameplay.json are only names handed to the parsers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "level/content/EnvironmentLoader.hpp"
#include "level/content/GameplayLoader.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

// The rows below lean on what is here: two lights, so index 2 is the first that does not exist;
// one box named Container, which the switcher refers to; and two materials, named as its high-end
// and low-end ones. Renaming any of these must be done on both sides.
json SmallEnvironment() {
  return json::parse(R"({
    "version": 1, "name": "FreightEnvironment",
    "ground": {"position": [0, -0.5, 0], "size": [100, 1, 100]},
    "buildings": [{"name": "Container", "position": [30, 1.3, 0], "size": [12, 2.6, 2.4],
                   "surface": "Metal"}],
    "lights": [{"type": "Directional", "rotation": [50, 30, 0], "color": [1, 0.9, 0.8], "shadows": "Soft"},
               {"type": "Point", "position": [30, 5, 0], "range": 12, "intensity": 2}],
    "materials": [{"name": "Steel", "look": "Metal", "color": [0.4, 0.5, 0.5]},
                  {"name": "Steel flat", "color": [0.4, 0.5, 0.5]}],
    "materialSwitchers": [{"object": "Container", "highEndMaterial": "Steel", "lowEndMaterial": "Steel flat"}],
    "realtimeLightHandler": [0, 1]
  })");
}

// The scene names are held to an order and a count: four entries, with DesertEnvironment first.
// FreightEnvironment must be among them for the row that gives the menu the same name.
json SmallGameplay() {
  return json::parse(R"({
    "version": 1,
    "SceneNames": ["DesertEnvironment", "ValkyrieEnvironment", "FreightEnvironment", "FavelaEnvironment"],
    "MenuSceneName": "MainMenu",
    "levelsToReturnToMenu": [7, 11]
  })");
}

// The pointer must match an error in full, the message only in part.
struct BrokenWorld {
  const char* what;
  bool gameplay;  // which file: gameplay.json or the environment
  std::function<void(json&)> breakIt;
  std::string pointer;
  std::string message;
};

// A failing row is named by what it tries, not by the bytes of its struct.
void PrintTo(const BrokenWorld& c, std::ostream* os) { *os << c.what; }

// Holds no state; each row builds its own document in the test body.
class BrokenWorldFile : public testing::TestWithParam<BrokenWorld> {};

TEST(WorldContent, SmallFilesLoad) {
  // The last argument is the scene that the file is loaded for, and the name inside the file must
  // equal it. A file copied from another scene is refused on that ground in the table below.
  const auto env = EnvironmentLoader::Parse(SmallEnvironment().dump(), "env.json", "FreightEnvironment");
  ASSERT_TRUE(env.ok()) << env.errors.front().ToString();
  // Concrete here, and None, Plain and index 0 below, are not in the document: they are the
  // defaults of fields it leaves out. Metal, Point and Soft are read from it.
  EXPECT_EQ(env.value->ground.surface, "Concrete");
  // at() throws when the entry is not there, so a list that came out too short fails the test
  // instead of being read past its end.
  EXPECT_EQ(env.value->buildings.at(0).surface, "Metal");
  EXPECT_EQ(env.value->lights.at(1).type, LightDef::Type::Point);
  EXPECT_EQ(env.value->lights.at(0).shadows, LightDef::Shadows::Soft);
  EXPECT_EQ(env.value->lights.at(1).shadows, LightDef::Shadows::None);
  EXPECT_EQ(env.value->materials.at(1).look, "Plain");
  EXPECT_EQ(env.value->materialSwitchers.at(0).materialIndexToReplace, 0);
  const auto gameplay = GameplayLoader::Parse(SmallGameplay().dump(), "gameplay.json");
  ASSERT_TRUE(gameplay.ok()) << gameplay.errors.front().ToString();
  // The key is absent from the document, and an absent list must load as an empty one.
  EXPECT_TRUE(gameplay.value->levelsToShowActionCamera.empty());
}

TEST_P(BrokenWorldFile, IsRefusedWithFilePointerAndReason) {
  const BrokenWorld& c = GetParam();
  json doc = c.gameplay ? SmallGameplay() : SmallEnvironment();
  c.breakIt(doc);
  // The two loaders return results of different types, so the choice is made between their error
  // lists, which share one. The list is held by value because the result it comes from is a
  // temporary.
  const auto errors = c.gameplay
                          ? GameplayLoader::Parse(doc.dump(), "gameplay.json").errors
                          : EnvironmentLoader::Parse(doc.dump(), "env.json", "FreightEnvironment").errors;
  // A document that was accepted by mistake has no errors and stops here, before the search.
  ASSERT_FALSE(errors.empty());
  std::string all;
  bool found = false;
  for (const ContentError& e : errors) {
    all += e.ToString() + "\n";
    // Pointer and message have to fit the same error; others raised by the same edit are allowed.
    found = found || (e.pointer == c.pointer && e.message.find(c.message) != std::string::npos);
  }
  EXPECT_TRUE(found) << "expected " << c.pointer << ": ..." << c.message << "...\ngot:\n" << all;
}

// Rows with false edit the environment, rows with true edit gameplay.json. With the wrong flag an
// edit could add keys to the other document instead of breaking its own, since operator[] creates
// a missing member.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenWorldFile,
    testing::Values(
        BrokenWorld{"wooden surface", false, [](json& e) { e["buildings"][0]["surface"] = "Wood"; },
                    "/buildings/0/surface", R"(expected one of "Concrete", "Metal", got "Wood")"},
        BrokenWorld{"flat box", false, [](json& e) { e["ground"]["size"][1] = 0; }, "/ground/size/1",
                    "expected a number from 0.01 to 2000"},
        BrokenWorld{"no ground", false, [](json& e) { e.erase("ground"); }, "/ground", "missing"},
        BrokenWorld{"copied file", false, [](json& e) { e["name"] = "FavelaEnvironment"; }, "/name",
                    R"(expected "FreightEnvironment" (the scene this file is loaded for))"},
        BrokenWorld{"spot light", false, [](json& e) { e["lights"][0]["type"] = "Spot"; }, "/lights/0/type",
                    R"(expected one of "Directional", "Point")"},
        BrokenWorld{"colour of two", false,
                    [](json& e) {
                      // Two numbers in braces make an array of two, one channel short of the least
                      // that is accepted.
                      e["lights"][0]["color"] = {1, 1};
                    },
                    "/lights/0/color", "expected [r, g, b] or [r, g, b, a]"},
        BrokenWorld{"switcher on a box that is not there", false,
                    [](json& e) { e["materialSwitchers"][0]["object"] = "Crane"; }, "/materialSwitchers/0/object",
                    R"(no box of this environment is named "Crane")"},
        BrokenWorld{"switcher to a material that is not there", false,
                    [](json& e) { e["materialSwitchers"][0]["lowEndMaterial"] = "Rust"; },
                    "/materialSwitchers/0/lowEndMaterial", R"(no material of this environment is named "Rust")"},
        BrokenWorld{"unknown surface pattern", false, [](json& e) { e["materials"][0]["look"] = "Wood"; },
                    "/materials/0/look", R"(expected one of "Plain", "Concrete", "Metal", "Sand")"},
        BrokenWorld{"handler of a light that is not there", false,
                    [](json& e) { e["realtimeLightHandler"][1] = 2; }, "/realtimeLightHandler/1",
                    "light 2 does not exist (the file has 2)"},
        BrokenWorld{"three scenes", true, [](json& g) { g["SceneNames"].erase(3); }, "/SceneNames",
                    "expected exactly 4 entries, got 3"},
        BrokenWorld{"first scene renamed", true, [](json& g) { g["SceneNames"][0] = "SandEnvironment"; },
                    "/SceneNames/0", R"(expected "DesertEnvironment")"},
        BrokenWorld{"scene name leaves the folder", true, [](json& g) { g["SceneNames"][2] = "../../prefs"; },
                    "/SceneNames/2", "expected a scene name of letters, digits"},
        BrokenWorld{"no menu", true, [](json& g) { g.erase("MenuSceneName"); }, "/MenuSceneName", "missing"},
        BrokenWorld{"menu is an environment", true,
                    [](json& g) { g["MenuSceneName"] = "FreightEnvironment"; }, "/MenuSceneName",
                    "cannot also be an environment scene"},
        BrokenWorld{"return before the first level", true, [](json& g) { g["levelsToReturnToMenu"][0] = 0; },
                    "/levelsToReturnToMenu/0", "expected an integer from 1 to 1000000, got 0"}),
    [](const testing::TestParamInfo<BrokenWorld>& row) {
      // Turns "flat box" into flat_box. gtest needs names of letters, digits and underscores that
      // differ within the suite, and only spaces are replaced here, so a row's text must keep to
      // letters, digits and spaces.
      std::string name;
      for (char ch : std::string(row.param.what)) {
        name += (ch == ' ') ? '_' : ch;
      }
      return name;
    });

}  // namespace
}  // namespace gv
