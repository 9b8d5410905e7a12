/*
 * Reads the story dialogue in two stages. The Read functions take the fields and apply fixed
 * limits; CheckBox then compares the values with each other, since a row's indices must fit the
 * lists of its own box and each voice-over must be among the caller's clip names. Problems are
 * reported with their place in the file, and both boxes go through the same reader and the same
 * check.
 */
#include "level/content/DialogueLoader.hpp"

#include <algorithm>
#include <set>

#include "level/content/ContentCatalogue.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

// Serves twice: as the words a row's speaker may use and as the keys of the speakers object. Each
// enum value is also an index into DialogueDef::speakers, so it must stay below that array's size
// of 3.
constexpr EnumName<IngameThings> kSpeakerNames[] = {
    {"Player", IngameThings::Player}, {"General", IngameThings::General}, {"Enemy", IngameThings::Enemy}};
// With 36 levels, this admits indices 0 to 35.
constexpr IntRange kLevelIndex{0, ContentCatalogue::kLevelCount - 1};
constexpr IntRange kLookIndex{0, 1};  // the layout has two name bar looks and two name colours
constexpr FloatRange kTypingSpeed{0.001, 1};  // seconds per letter
constexpr FloatRange kDelay{0, 60};           // seconds
constexpr size_t kMaxNameBytes = 64;

void ReadSpeaker(ObjectReader& r, SpeakerDef& s) {
  r.Text("name", s.name, kMaxNameBytes, Need::Required);
  r.Int("nameBarLook", s.nameBarLook, kLookIndex, Need::Required);
  r.Int("nameColor", s.nameColor, kLookIndex, Need::Required);
}

void ReadLine(ObjectReader& r, StoryLineDef& l) {
  r.Int("levelIndex", l.levelIndex, kLevelIndex, Need::Required);
  r.Int("string", l.string, IntRange{0, DialogueLoader::kLinesPerBox - 1}, Need::Required);
  r.Enum("speaker", l.speaker, std::span<const EnumName<IngameThings>>(kSpeakerNames), Need::Required);
  r.Float("typingSpeed", l.typingSpeed, kTypingSpeed, Need::Required);
  // The optional fields are read into locals and copied only when the reader reports a value, so
  // an absent delay or clip stays empty and is not mistaken for 0.
  float delay = 0;
  if (r.Float("endingDelay", delay, kDelay)) l.endingDelay = delay;
  int clip = 0;
  if (r.Int("voiceOver", clip, IntRange{0, DialogueLoader::kVoiceOversPerBox - 1})) l.voiceOver = clip;
}

void ReadBox(ObjectReader& r, DialogueBoxDef& box) {
  r.Texts("levelsStrings", box.levelsStrings, CountRange{0, DialogueLoader::kLinesPerBox}, DialogueLoader::kMaxLineBytes,
          Need::Required);
  // Leaves room for one row per level; CheckBox refuses a second row for the same level.
  r.Objects("lines", box.lines, CountRange{0, ContentCatalogue::kLevelCount}, ReadLine, Need::Required);
  r.Texts("endingAudioVoiceOverClips", box.endingAudioVoiceOverClips, CountRange{0, DialogueLoader::kVoiceOversPerBox},
          kMaxNameBytes);
}

void ReadDialogue(ObjectReader& root, DialogueDef& d) {
  // The speakers are one object in the file but an array in memory, so the whole definition is
  // passed in and each key is routed to its slot through the enum value. All three speakers must
  // be present.
  root.Object("speakers", d, [](ObjectReader& r, DialogueDef& out) {
    for (const auto& [name, speaker] : kSpeakerNames)
      r.Object(name, out.speakers[static_cast<size_t>(speaker)], ReadSpeaker, Need::Required);
  }, Need::Required);
  root.Object("opening", d.opening, ReadBox, Need::Required);
  root.Object("ending", d.ending, ReadBox, Need::Required);
}

void CheckBox(const DialogueBoxDef& box, const std::string& at, const std::vector<std::string>& clipNames,
              ContentContext& context) {
  for (size_t i = 0; i < box.levelsStrings.size(); ++i)
    if (box.levelsStrings[i].empty())
      context.Report(PointerToIndex(PointerToKey(at, "levelsStrings"), i), "an empty story line");
  for (size_t i = 0; i < box.endingAudioVoiceOverClips.size(); ++i) {
    const std::string& clip = box.endingAudioVoiceOverClips[i];
    // The name must match a library clip exactly, including case.
    if (std::find(clipNames.begin(), clipNames.end(), clip) == clipNames.end())
      context.Report(PointerToIndex(PointerToKey(at, "endingAudioVoiceOverClips"), i),
                     Cat("no clip named ", ObjectReader::Describe(clip), " in the clip library"));
  }
  // The set lives for one call, so a level may have a row in both the opening and the ending, but
  // not two in the same box.
  std::set<int> levels;
  for (size_t i = 0; i < box.lines.size(); ++i) {
    const StoryLineDef& l = box.lines[i];
    const std::string row = PointerToIndex(PointerToKey(at, "lines"), i);
    if (!levels.insert(l.levelIndex).second)
      context.Report(PointerToKey(row, "levelIndex"), Cat("level index ", l.levelIndex, " has a line already"));
    // The reader only limits the index to 0 to 5; this compares it with the lines really present.
    // With two lines, index 2 passes the reader and is reported here.
    if (static_cast<size_t>(l.string) >= box.levelsStrings.size())
      context.Report(PointerToKey(row, "string"),
                     Cat("line ", l.string, " of ", box.levelsStrings.size(), " in levelsStrings"));
    // A row without a voice-over is skipped, while index 0 with an empty clip list is an error.
    if (l.voiceOver && static_cast<size_t>(*l.voiceOver) >= box.endingAudioVoiceOverClips.size())
      context.Report(PointerToKey(row, "voiceOver"), Cat("clip ", *l.voiceOver, " of ",
                                                         box.endingAudioVoiceOverClips.size(),
                                                         " in endingAudioVoiceOverClips"));
  }
}

// The two paths must match the keys used in ReadDialogue, or errors would point to the wrong
// place.
void CheckDialogue(const DialogueDef& d, const std::vector<std::string>& clipNames, ContentContext& context) {
  CheckBox(d.opening, "/opening", clipNames, context);
  CheckBox(d.ending, "/ending", clipNames, context);
}

}  // namespace

ContentResult<DialogueDef> DialogueLoader::Load(const std::filesystem::path& file,
                                                const std::vector<std::string>& clipNames) {
  // The loader's check takes two arguments, so the lambda brings in the clip names. It holds them
  // by reference, which requires the caller's list to live until the call returns.
  return LoadContentFile<DialogueDef>(file, kVersion, ReadDialogue, [&](const DialogueDef& d, ContentContext& c) {
    CheckDialogue(d, clipNames, c);
  });
}

ContentResult<DialogueDef> DialogueLoader::Parse(std::string_view text, std::string file,
                                                 const std::vector<std::string>& clipNames) {
  return LoadContentText<DialogueDef>(text, std::move(file), kVersion, ReadDialogue,
                                      [&](const DialogueDef& d, ContentContext& c) { CheckDialogue(d, clipNames, c); });
}

}  // namespace gv
