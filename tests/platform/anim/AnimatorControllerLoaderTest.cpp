/*
 * Checks that an animator controller file is either loaded with its names turned into indexes or
 * refused with the place of the fault. The broken files are made from one sound text: each row
 * holds a JSON merge patch, the test applies it to a fresh copy, and LoadText must return an error
 * with the row's pointer and reason.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "AnimTestSupport.hpp"

namespace gv::test {
namespace {

// Order matters here: Aim is parameter 0 and also the name of state 1, and the first test expects
// those indexes. The broken rows lean on these parameters too, since most patches leave them in
// place.
const char* kSound = R"({"version": 1,
  "parameters": [{"name": "Aim", "type": "bool"}, {"name": "Count", "type": "int"},
                 {"name": "Blend", "type": "float"}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Aim", "length": 0.5}],
    "transitions": [{"from": "Idle", "to": "Aim", "conditions": [{"parameter": "Aim", "mode": "true"}]}]}]})";

// One broken file, described by its difference from kSound.
struct BrokenCase {
  const char* name;
  const char* patch;  // a JSON merge patch applied to kSound
  const char* pointer;
  const char* reason;  // part of the message
};

// A merge patch merges objects key by key but replaces an array whole. A patch on "layers" must
// therefore write out the full layer, while the parameters of kSound remain: "Fire" is looked up
// among Aim, Count and Blend. A patch on "parameters" leaves the old layer, whose transition still
// refers to Aim.
const BrokenCase kBroken[] = {
    {"wrong version", R"({"version": 2})", "/version", ""},
    {"unknown key",
     R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1, "lenght": 2}]}]})",
     "/layers/0/states/0/lenght", ""},
    {"zero length", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 0}]}]})",
     "/layers/0/states/0/length", ""},
    {"no layers", R"({"layers": []})", "/layers", ""},
    {"unknown default state", R"({"layers": [{"name": "Base", "defaultState": "Run",
       "states": [{"name": "Idle", "length": 1}]}]})",
     "/layers/0/defaultState", "no state named \"Run\""},
    {"unknown target", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}],
       "transitions": [{"from": "Idle", "to": "Run", "hasExitTime": true}]}]})",
     "/layers/0/transitions/0/to", "no state named \"Run\""},
    {"unknown source", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}],
       "transitions": [{"from": "Anystate", "to": "Idle", "hasExitTime": true}]}]})",
     "/layers/0/transitions/0/from", "no state named \"Anystate\""},
    {"unknown parameter", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}],
       "transitions": [{"from": "any state", "to": "Idle", "conditions":
         [{"parameter": "Fire", "mode": "true"}]}]}]})",
     "/layers/0/transitions/0/conditions/0/parameter", "no parameter named \"Fire\""},
    {"mode of another type", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}],
       "transitions": [{"from": "Idle", "to": "Idle", "conditions":
         [{"parameter": "Blend", "mode": "equals"}]}]}]})",
     "/layers/0/transitions/0/conditions/0/mode", "cannot test \"Blend\""},
    {"a transition taken every frame",
     R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1}],
       "transitions": [{"from": "Idle", "to": "Idle"}]}]})",
     "/layers/0/transitions/0", "needs a condition or an exit time"},
    {"event past the clip", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1,
       "events": [{"time": 1.5, "function": "OpenGun"}]}]}]})",
     "/layers/0/states/0/events/0/time", "within the clip"},
    {"state named twice", R"({"layers": [{"name": "Base", "states": [{"name": "Idle", "length": 1},
       {"name": "Idle", "length": 2}]}]})",
     "/layers/0/states/1/name", "is taken"},
    {"default of the wrong type", R"({"parameters": [{"name": "Aim", "type": "int", "default": true}]})",
     "/parameters/0/default", ""},
    {"unknown parameter type", R"({"parameters": [{"name": "Aim", "type": "double"}]})", "/parameters/0/type",
     ""},
};

TEST(AnimatorControllerLoader, ASoundFileLoadsWithItsNamesResolved) {
  auto def = Controller(kSound);
  // Controller has already reported the loader's errors when it returns null; the ASSERT keeps the
  // lines below from using it.
  ASSERT_NE(def, nullptr);
  // The controller is named after its file: content/animators/test.json gives "test".
  EXPECT_EQ(def->name, "test");
  // The target "Aim" is the second state of the layer, so its index is 1; the condition's "Aim" is
  // the first parameter, index 0.
  EXPECT_EQ(def->layers[0].transitions[0].toIndex, 1);
  EXPECT_EQ(def->layers[0].transitions[0].conditions[0].parameterIndex, 0);
}

TEST(AnimatorControllerLoader, BrokenFilesAreRefusedWithFileAndPointer) {
  for (const BrokenCase& c : kBroken) {
    SCOPED_TRACE(c.name);
    // Parsed anew for each row, so one patch does not carry over into the next.
    nlohmann::json doc = nlohmann::json::parse(kSound);
    doc.merge_patch(nlohmann::json::parse(c.patch));
    auto result = AnimatorControllerLoader::LoadText(doc.dump(), "content/animators/broken.json");
    ASSERT_FALSE(result.ok());
    bool found = false;
    // A patch may bring more than one error. Each must name the file, and one must have both the
    // pointer and the reason.
    for (const ContentError& e : result.errors) {
      EXPECT_EQ(e.file, "content/animators/broken.json");
      found |= e.pointer == c.pointer && e.message.find(c.reason) != std::string::npos;
    }
    EXPECT_TRUE(found) << result.errors.front().ToString();
  }
}

// A file that cannot be found comes back as an ordinary error in the result, with the path as it
// was asked for, and not as an exception.
TEST(AnimatorControllerLoader, AMissingFileNamesItsPath) {
  auto result = AnimatorControllerLoader::LoadFile("content/animators/none_such.json");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.errors.front().file, "content/animators/none_such.json");
}

}  // namespace
}  // namespace gv::test
