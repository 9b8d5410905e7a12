/*
 * Checks the content that describes the reward bars: the missions with their icons and the fields
 * of the multiplier bar. The shipped content must load and agree with the result screen's layout.
 * Copies with one broken value go through the parser, which has to name the file, the place and
 * the reason. A field name that is well-formed but absent from the layout gets past those checks,
 * so it is tested through the full content check on a temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/ValidateContent.hpp"
#include "rewards/RewardScreen.hpp"

namespace gv::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

json ShippedBars() {
  json doc;
  std::ifstream(RewardScreen::Shipped(RewardBarsLoader::kRelativePath)) >> doc;
  return doc;
}

TEST(RewardBarsContent, TheShippedBarsLoadAndTheirFieldsAreOnTheResultScreen) {
  const RewardScreen screen;
  EXPECT_EQ(screen.bars.missions.size(), RewardBarsLoader::kMissionCount);
  EXPECT_EQ(screen.bars.multiplierFields.size(), 5u);
  // An empty error list means that the field names were all found in the layout.
  EXPECT_TRUE(RewardBarsLoader::CheckAgainstLayout(screen.bars, screen.layout, "bars", "layout").empty());
}

TEST(RewardBarsContent, BrokenBarsAreRefusedWithTheirPlace) {
  struct Row {
    const char* what;
    std::function<void(json&)> change;
    const char* pointer;
    const char* says;
  };
  // Rows with an empty last column check the place alone. Assigning a braced single string makes a
  // JSON array with one element, which is how the row with one field stays an array. A repeated
  // name is reported where it occurs the second time: index 3 is set to the name at index 1, and
  // the pointer ends in 3. Wrong counts are reported on the array itself, not on an element.
  const Row rows[] = {
      {"six fields", [](json& d) { d["multiplierBar"]["fields"].push_back("MultiplierField5"); }, "/multiplierBar/fields",
       "at most 5 fields"},
      {"one field", [](json& d) { d["multiplierBar"]["fields"] = {"MultiplierField0"}; }, "/multiplierBar/fields",
       "at least 2 fields"},
      {"a field twice", [](json& d) { d["multiplierBar"]["fields"][3] = "MultiplierField1"; }, "/multiplierBar/fields/3",
       "named twice"},
      {"an unknown bar", [](json& d) { d["multiplierBar"]["implementation"] = "Wheel"; },
       "/multiplierBar/implementation", "Wheel"},
      {"six missions", [](json& d) { d["missions"].erase(6); }, "/missions", "expected 7 missions"},
      {"a mission without a name", [](json& d) { d["missions"][2].erase("Name"); }, "/missions/2/Name", ""},
      {"an icon that is no text", [](json& d) { d["missions"][0]["levelIcons"][1] = 3; }, "/missions/0/levelIcons/1", ""},
      {"an unknown key", [](json& d) { d["multiplierBar"]["speed"] = 2; }, "/multiplierBar/speed", "unknown key"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Read afresh for each row, so that one row's damage does not carry over into the next.
    json doc = ShippedBars();
    r.change(doc);
    const auto loaded = RewardBarsLoader::Parse(doc.dump(), "reward_bars.json");
    ASSERT_FALSE(loaded.ok());
    // One fault gives one error, without follow-up messages from later checks.
    ASSERT_EQ(loaded.errors.size(), 1u) << loaded.errors[0].ToString();
    EXPECT_EQ(loaded.errors[0].file, "reward_bars.json");
    EXPECT_EQ(loaded.errors[0].pointer, r.pointer);
    EXPECT_NE(loaded.errors[0].message.find(r.says), std::string::npos) << loaded.errors[0].message;
  }
}

TEST(RewardBarsContent, AFieldMissingFromTheResultScreenIsRefusedByTheContentCheck) {
  // The process id separates test processes running at the same time, and leftovers under the same
  // name are removed before copying.
  const fs::path dir = fs::temp_directory_path() / ("gunvale_reward_bars_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(ContentCatalogue::DefaultDirectory(), dir, fs::copy_options::recursive);
  json doc = ShippedBars();
  // A text, and unique among the fields, so the parser has no objection; it takes the layout to
  // show that no such object exists.
  doc["multiplierBar"]["fields"][2] = "MultiplierField9";
  std::ofstream(dir / RewardBarsLoader::kRelativePath) << doc.dump(1);

  std::ostringstream out, err;
  EXPECT_EQ(ValidateContent(dir, out, err), 1);
  // The message names both files, the bars that hold the reference and the layout that lacks the
  // object, and both paths lie in the temporary directory.
  EXPECT_EQ(err.str(), (dir / RewardBarsLoader::kRelativePath).string() +
                           ": /multiplierBar/fields/2: no object \"MultiplierField9\" under MultiplierBarObj in " +
                           (dir / "ui" / "gunvale_controller.json").string() + "\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace gv::test
