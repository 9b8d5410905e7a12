/*
 * Loads a full copy of the default content with one file damaged, and checks that
 * GameContent::Load and ValidateContent both refuse it. Each row edits the parsed JSON and returns
 * the pointer that the refusal must name; the loop copies the content, applies the edit, writes
 * the file back and loads. The first error must start with the file and that pointer, and
 * ValidateContent must print the same error first. Each row has a temporary directory of its own,
 * so the edits never add up and the source content stays as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ValidateContent.hpp"
#include "level/GameContent.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "support/Process.hpp"

namespace gv::test {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The JSON pointer of the first UI node named `name` under `node` (at `at`), depth first; empty
// when there is none. Found here from the file itself, so the rows survive a regenerated layout.
std::string PointerOf(const json& node, const std::string& name, const std::string& at = "/root") {
  // A node is tested before its children, so the first match in document order wins and a later
  // node of the same name is not seen. A node without a name counts as "".
  if (node.value("name", "") == name) return at;
  if (!node.contains("children")) return "";
  for (size_t i = 0; i < node["children"].size(); ++i) {
    // The path grows with the depth: the second child of the root is /root/children/1, which
    // NodeAt can use as it stands.
    const std::string found = PointerOf(node["children"][i], name, at + "/children/" + std::to_string(i));
    if (!found.empty()) return found;
  }
  return "";
}

// The pointer is read from the top of the document, which is why PointerOf starts at /root
// although it is handed doc["root"]. An empty pointer means the whole document, so a name that was
// not found makes a row edit the top level.
json& NodeAt(json& doc, const std::string& pointer) { return doc[json::json_pointer(pointer)]; }

struct Row {
  const char* what;
  const char* file;  // under content/
  // Breaks the document and gives the pointer the refusal must name.
  std::function<std::string(json&)> breakIt;
  const char* says;
};

// Content well formed in every field but leaving the player stuck (a notice that cannot be
// accepted, a crosshair that cannot move) or the game silent where it means to act (an event or a
// sound that names nothing). The game's load refuses each, as --validate-content does, with the
// file and the place.
TEST(PlayableContent, ContentThatLeavesThePlayerStuckOrSilentIsRefusedWithItsPlace) {
  // The UI rows capture this by reference and are called later, in the loop, so it must stay in
  // scope as long as rows does.
  auto node = [](json& doc, const char* name) -> std::string { return PointerOf(doc["root"], name); };
  const std::vector<Row> rows = {
      {"a notice without its accept button", "ui/splash.json",
       [&](json& d) {
         const std::string accept = node(d, "AcceptButton");
         // Splits the pointer at its last slash. For /root/children/2/children/1 the first part is
         // the array of children and the 1 is the index to erase, so the button leaves its
         // parent's list without a gap.
         NodeAt(d, accept.substr(0, accept.rfind('/'))).erase(std::stoul(accept.substr(accept.rfind('/') + 1)));
         // With the button gone there is no place of its own to name, so the refusal stands at the
         // screen that lacks it. It is looked up after the erase, in the document as it will be
         // loaded.
         return node(d, "PPScreen");
       },
       "no AcceptButton in PPScreen"},
      {"an accept button that is only a text", "ui/splash.json",
       [&](json& d) {
         const std::string at = node(d, "AcceptButton");
         NodeAt(d, at)["kind"] = "text";
         return at + "/kind";
       },
       "AcceptButton must be a button"},
      {"an accept button that cannot be pressed", "ui/splash.json",
       [&](json& d) {
         const std::string at = node(d, "AcceptButton");
         NodeAt(d, at)["interactable"] = false;
         return at + "/interactable";
       },
       "must be interactable"},
      {"a splash with no way on to the menu", "ui/splash.json",
       [&](json& d) {
         const std::string at = node(d, "LoadingScreen");
         // A renamed node counts as missing. The error stands at the root for the same reason as
         // above: the node it asks for has no place.
         NodeAt(d, at)["name"] = "LoadingScreenOld";
         return std::string("/root");
       },
       "no LoadingScreen"},
      {"a sensitivity slider down to 0", "ui/gunvale_controller.json",
       [&](json& d) {
         const std::string at = node(d, "SensitivitySlider");
         NodeAt(d, at)["minValue"] = 0;
         return at + "/minValue";
       },
       "the touch sensitivity must stay above 0"},
      {"a sensitivity slider running below 0", "ui/gunvale_controller.json",
       [&](json& d) {
         const std::string at = node(d, "SensitivitySlider");
         NodeAt(d, at)["maxValue"] = -2;
         return at + "/maxValue";
       },
       "got -2"},
      {"a HUD button naming an icon the set lacks", "ui/gunvale_controller.json",
       [&](json& d) {
         const std::string at = node(d, "PauseButton");
         NodeAt(d, at)["icon"] = "pauze";
         return at + "/icon";
       },
       "\"pauze\" is not an icon of"},
      {"a menu label deep in a page naming an unknown icon", "ui/menu.json",
       [&](json& d) {
         const std::string at = node(d, "EquipButtonText");
         NodeAt(d, at)["icon"] = "Check";  // names are matched as they stand
         return at + "/icon";
       },
       "is not an icon of"},
      {"an icon on a node that draws nothing", "ui/menu.json",
       [&](json& d) {
         const std::string at = node(d, "StatBars");
         NodeAt(d, at)["icon"] = "star";
         return at + "/icon";
       },
       "only an image, a text, a button or a toggle draws an icon"},
      {"a HUD counter too small to read at 1280 x 720", "ui/gunvale_controller.json",
       [&](json& d) {
         const std::string at = node(d, "RifleAmmoText");
         NodeAt(d, at)["fontSize"] = 20;
         return at + "/fontSize";
       },
       "at least 27"},
      {"a sprite meaning an icon the set lacks", "ui/icons.json",
       [](json& d) {
         d["sprites"][0]["icon"] = "banknote";
         return std::string("/sprites/0/icon");
       },
       "\"banknote\" is not an icon of this set"},
      {"an icon listed twice", "ui/icons.json",
       [](json& d) {
         // The copy goes to the end, so after the push it is at size() - 1. The later of the two
         // entries is the one refused.
         d["icons"].push_back(d["icons"][0]);
         return "/icons/" + std::to_string(d["icons"].size() - 1) + "/name";
       },
       "is listed twice"},
      {"a cut-scene event no stage answers", "cutscenes/final_cutscenes.json",
       [](json& d) {
         d["kinds"][1]["timeline"]["events"][1]["function"] = "Explode";
         return std::string("/kinds/1/timeline/events/1/function");
       },
       "\"Explode\" has no receiver on the cut scene's stage"},
      {"a loot box event on the stage", "cutscenes/final_cutscenes.json",
       [](json& d) {
         // The stage and the loot box have separate receivers, so a name meant for one is refused
         // on the other.
         d["kinds"][0]["timeline"]["events"][0]["function"] = "ChestBoxOpen";
         return std::string("/kinds/0/timeline/events/0/function");
       },
       "has no receiver"},
      {"a loot box event naming nothing", "cutscenes/final_cutscenes.json",
       [](json& d) {
         d["lootBox"]["events"][0]["function"] = "";
         return std::string("/lootBox/events/0/function");
       },
       "has no receiver on the loot box"},
      {"a rifle shot naming no clip", "weapons/rifles.json",
       [](json& d) {
         // Two plain strings in braces make a JSON array. The first entry must pass and the second
         // fail, so the refusal has to give index 1 and not just the list.
         d["weapons"][2]["FireSoundClip"] = {"rifle_shot", "rifle_shoot"};
         return std::string("/weapons/2/FireSoundClip/1");
       },
       "no clip named \"rifle_shoot\""},
      {"a family's reload naming no clip", "weapons/shotguns.json",
       [](json& d) {
         // This is a single string and not a list, so the pointer ends at the field, with no
         // index.
         d["base"]["ReloadSoundClip"] = "shotgun_rld";
         return std::string("/base/ReloadSoundClip");
       },
       "no clip named"},
      {"an arsenal sound naming no clip", "weapons/shotguns.json",
       [](json& d) {
         d["weapons"][0]["ShootSound"] = "boom";
         return std::string("/weapons/0/ShootSound");
       },
       "no clip named \"boom\""},
      {"a launcher fired in silence", "weapons/launcher.json",
       [](json& d) {
         // The list has an entry, but the entry is an empty name, so the refusal points at index
         // 0.
         d["FireSoundClip"] = {""};
         return std::string("/FireSoundClip/0");
       },
       "no clip named \"\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir dir;
    const fs::path content = dir.path() / "content";
    // The whole directory is copied because files are checked against one another, as the rewards
    // are against the weapons they name.
    fs::copy(ContentCatalogue::DefaultDirectory(), content, fs::copy_options::recursive);
    json doc;
    std::ifstream(content / row.file) >> doc;
    const std::string pointer = row.breakIt(doc);
    // This stream and the one that read the file are temporaries, closed at the end of their
    // statements, so the text is complete on disk before the load opens it.
    std::ofstream(content / row.file) << doc.dump(1);

    std::vector<std::string> errors;
    // EXPECT and not ASSERT: content that is let through fails its own row, and the loop still
    // goes on to the others.
    EXPECT_FALSE(GameContent::Load(content, errors));
    // A refused weapon catalogue is followed by the rewards that name its weapons: the cause comes first.
    if (errors.empty()) {
      ADD_FAILURE() << "accepted";
      continue;
    }
    // The closing ": " ends the pointer, so an error at /weapons/0/ShootSound/1 would not pass for
    // one at /weapons/0/ShootSound.
    const std::string place = (content / row.file).string() + ": " + pointer + ": ";
    // rfind with a start of 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(errors[0].rfind(place, 0), 0u) << errors[0] << "\nexpected at " << place;
    EXPECT_NE(errors[0].find(row.says), std::string::npos) << errors[0];

    std::ostringstream out, err;
    EXPECT_EQ(ValidateContent(content, out, err), 1);
    // With the line break included, the first printed line must equal the first load error in
    // full; further errors may follow it.
    EXPECT_EQ(err.str().rfind(errors[0] + "\n", 0), 0u) << err.str();
  }
}

}  // namespace
}  // namespace gv::test
