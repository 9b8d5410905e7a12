/*
 * Parses a small dialogue file kept in the test, once as it stands and then once for each way of
 * breaking it. Each broken row starts from a fresh copy, goes through the same Load helper, and
 * must yield an error with the expected pointer and part of the expected message. The clip names
 * come from StoryClips, so the voice-over clip in the small file has to be one of them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "level/StoryClips.hpp"
#include "level/content/DialogueLoader.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

// Each "string" is an index into the levelsStrings beside it. The optional delay and voice-over
// are present on some lines and absent on others, so both cases get read. The tests address
// speakers and lines by key and position, so a change here may need changes there.
json SmallDialogue() {
  return json::parse(R"({
    "version": 1,
    "speakers": {
      "Player": {"name": "Cole Varrick", "nameBarLook": 0, "nameColor": 0},
      "General": {"name": "GENERAL ROSS", "nameBarLook": 0, "nameColor": 0},
      "Enemy": {"name": "ENEMY LEADER", "nameBarLook": 1, "nameColor": 1}
    },
    "opening": {
      "levelsStrings": ["Move out.", "Hold the line."],
      "lines": [
        {"levelIndex": 1, "string": 0, "speaker": "General", "typingSpeed": 0.05, "endingDelay": 5.5},
        {"levelIndex": 11, "string": 1, "speaker": "Enemy", "typingSpeed": 0.045}
      ]
    },
    "ending": {
      "levelsStrings": ["Done."],
      "lines": [{"levelIndex": 13, "string": 0, "speaker": "Player", "typingSpeed": 0.08, "voiceOver": 0}],
      "endingAudioVoiceOverClips": ["story_voiceover_1"]
    }
  })");
}

// Goes back to text first, so that the test runs the loader's whole path from the JSON text.
ContentResult<DialogueDef> Load(const json& file) {
  return DialogueLoader::Parse(file.dump(), "story/dialogue.json", StoryClips::Names());
}

TEST(DialogueContent, ReadsTheRowsWithTheirOptionalDelayAndVoiceOver) {
  const auto r = Load(SmallDialogue());
  ASSERT_TRUE(r.ok()) << r.errors.front().ToString();
  const DialogueDef& d = *r.value;
  EXPECT_EQ(d.speakers[static_cast<size_t>(IngameThings::Enemy)].name, "ENEMY LEADER");
  EXPECT_EQ(d.speakers[static_cast<size_t>(IngameThings::Enemy)].nameBarLook, 1);
  ASSERT_EQ(d.opening.lines.size(), 2u);
  // Exact comparison works because 5.5 has an exact binary form.
  EXPECT_EQ(d.opening.lines[0].endingDelay, 5.5f);
  EXPECT_FALSE(d.opening.lines[1].endingDelay) << "absent: the box keeps its own";
  EXPECT_EQ(d.opening.lines[1].speaker, IngameThings::Enemy);
  // Clip 0 is a real index, so it is compared as a number. A line without a voice-over holds no
  // value at all, which the next check tells apart from 0.
  EXPECT_EQ(d.ending.lines[0].voiceOver, 0);
  EXPECT_FALSE(d.opening.lines[0].voiceOver);
}

struct Broken {
  const char* what;
  std::function<void(json&)> breakIt;
  std::string pointer;
  std::string message;  // a part of the expected message
};

TEST(DialogueContent, BrokenFilesAreRefusedWithFilePointerAndReason) {
  const Broken rows[] = {
      {"a row past the box's lines", [](json& d) { d["opening"]["lines"][1]["string"] = 4; },
       "/opening/lines/1/string", "line 4 of 2 in levelsStrings"},
      {"a level told twice", [](json& d) { d["opening"]["lines"][1]["levelIndex"] = 1; },
       "/opening/lines/1/levelIndex", "level index 1 has a line already"},
      {"a voice-over past the clips", [](json& d) { d["ending"]["lines"][0]["voiceOver"] = 2; },
       "/ending/lines/0/voiceOver", "clip 2 of 1 in endingAudioVoiceOverClips"},
      {"a clip nobody makes", [](json& d) { d["ending"]["endingAudioVoiceOverClips"][0] = "radio"; },
       "/ending/endingAudioVoiceOverClips/0", R"(no clip named "radio")"},
      {"an unknown speaker", [](json& d) { d["opening"]["lines"][0]["speaker"] = "Colonel"; },
       "/opening/lines/0/speaker", R"(expected one of "Player", "General", "Enemy")"},
      {"a speaker missing", [](json& d) { d["speakers"].erase("Enemy"); }, "/speakers/Enemy", "missing"},
      {"no typing speed", [](json& d) { d["ending"]["lines"][0]["typingSpeed"] = 0; },
       "/ending/lines/0/typingSpeed", "got 0"},
      {"a level outside the catalogue", [](json& d) { d["ending"]["lines"][0]["levelIndex"] = 36; },
       "/ending/lines/0/levelIndex", "got 36"},
      {"an empty line", [](json& d) { d["opening"]["levelsStrings"][0] = ""; }, "/opening/levelsStrings/0",
       "an empty story line"},
      {"a third name bar look", [](json& d) { d["speakers"]["Player"]["nameBarLook"] = 2; },
       "/speakers/Player/nameBarLook", "got 2"},
      {"a misspelt key", [](json& d) { d["ending"]["lines"][0]["voiceover"] = 0; }, "/ending/lines/0/voiceover",
       "unknown key"},
  };
  for (const Broken& row : rows) {
    SCOPED_TRACE(row.what);
    // Built anew for each row, so one row's fault cannot show up in the next.
    json file = SmallDialogue();
    row.breakIt(file);
    const auto r = Load(file);
    ASSERT_FALSE(r.ok());
    std::string all;
    bool found = false;
    for (const ContentError& e : r.errors) {
      all += e.ToString() + "\n";
      EXPECT_EQ(e.file, "story/dialogue.json");
      // Pointer and message must match in the same error. Other errors may stand beside it, since
      // one fault can upset more than one check, but they too must name the file.
      found = found || (e.pointer == row.pointer && e.message.find(row.message) != std::string::npos);
    }
    EXPECT_TRUE(found) << "expected " << row.pointer << ": ..." << row.message << "...\ngot:\n" << all;
  }
}

}  // namespace
}  // namespace gv
