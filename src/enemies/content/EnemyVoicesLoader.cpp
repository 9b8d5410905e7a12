/*
 * Turns the enemy voices JSON into an EnemyVoicesDef. The Read functions take each value through a
 * reader with its own range, and Check tests what shows only across values: where syllables end,
 * repeated names and references to clips. Load and Parse hand over the same pair, so a file and a
 * plain text obey the same rules. CheckAgainstController is a separate step that neither of them
 * calls: the caller runs it once it has both the voices and the enemy's animation controller.
 */
#include "enemies/content/EnemyVoicesLoader.hpp"

#include <set>
#include <span>

#include "platform/content/ContentError.hpp"
#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

using VoiceType = EnemySounds::VoiceType;

constexpr size_t kMaxName = 64;
// At least one clip is needed, while the lists bounded by kSome may be empty.
constexpr CountRange kClips{1, 200};
constexpr CountRange kSome{0, 50};
constexpr CountRange kSyllables{1, 8};
constexpr FloatRange kPitch{40, 2000};     // Hz
constexpr FloatRange kUnit{0, 1};
// Times the clip's pitch, two octaves either way: a clip at 160 Hz may glide between 40 and 640
// Hz.
constexpr FloatRange kRatio{0.25, 4};
constexpr FloatRange kStart{0, EnemyVoicesLoader::kMaxClipSeconds};
constexpr FloatRange kLength{0.02, EnemyVoicesLoader::kMaxClipSeconds};
constexpr FloatRange kCooldown{0, 600};    // seconds
constexpr FloatRange kDuration{0.1, 30};   // seconds
// A bound on the number alone; whether the controller has that layer is tested in
// CheckAgainstController.
constexpr IntRange kLayer{0, 31};
constexpr IntRange kSeed{0, 1000000};

constexpr EnumName<VoiceType> kTypes[] = {
    {"Idle", VoiceType::Idle}, {"Shocked", VoiceType::Shocked}, {"Alert", VoiceType::Alert},
    {"Combat", VoiceType::Combat}};

void ReadSyllable(ObjectReader& r, VoiceSyllableDef& s) {
  r.Float("at", s.at, kStart, Need::Required);
  r.Float("length", s.length, kLength, Need::Required);
  r.Float("from", s.from, kRatio, Need::Required);
  r.Float("to", s.to, kRatio, Need::Required);
}

void ReadClip(ObjectReader& r, VoiceClipDef& c) {
  r.Text("name", c.name, kMaxName, Need::Required);
  r.Float("pitch", c.pitch, kPitch, Need::Required);
  r.Float("rasp", c.rasp, kUnit);
  // The reader fills an int, so the seed passes through one. kSeed starts at 0, so the cast back
  // to unsigned never meets a negative, and a seed that isn't read keeps the default of 1.
  int seed = static_cast<int>(c.seed);
  if (r.Int("seed", seed, kSeed)) c.seed = static_cast<uint32_t>(seed);
  r.Objects("syllables", c.syllables, kSyllables, ReadSyllable, Need::Required);
}

void ReadLine(ObjectReader& r, VoiceLineDef& l) {
  r.Enum("voiceType", l.voiceType, std::span<const EnumName<VoiceType>>(kTypes), Need::Required);
  r.Texts("voiceClips", l.clips, kSome, kMaxName, Need::Required);
  r.Float("cooldown", l.cooldown, kCooldown);
  r.Float("playProbability", l.playProbability, kUnit);
}

void ReadTaunt(ObjectReader& r, TauntDef& t) {
  r.Text("name", t.name, kMaxName, Need::Required);
  r.Float("duration", t.duration, kDuration, Need::Required);
  r.Text("clip", t.clip, kMaxName, Need::Required);
}

void Read(ObjectReader& root, EnemyVoicesDef& v) {
  root.Objects("clips", v.clips, kClips, ReadClip, Need::Required);
  root.Objects("voiceLines", v.voiceLines, kSome, ReadLine, Need::Required);
  root.Texts("hitSounds", v.hitSounds, kSome, kMaxName);
  root.Float("hitSoundCooldown", v.hitSoundCooldown, kCooldown);
  root.Texts("deathSounds", v.deathSounds, kSome, kMaxName);
  root.Objects("taunts", v.taunts, kSome, ReadTaunt);
  root.Float("tauntProbability", v.tauntProbability, kUnit);
  root.Int("tauntLayerIndex", v.tauntLayerIndex, kLayer);
  root.Float("voiceVolume", v.voiceVolume, kUnit);
  root.Texts("ambientVoices", v.ambientVoices, kSome, kMaxName);
}

// Reports each name missing from `known` at its own index under `at`, and goes on after a miss, so
// one run lists all the bad references.
void CheckNames(const std::set<std::string>& known, const std::vector<std::string>& names, const std::string& at,
                ContentContext& context) {
  for (size_t i = 0; i < names.size(); ++i)
    if (!known.count(names[i]))
      context.Report(PointerToIndex(at, i), Cat("no clip \"", names[i], "\" in /clips"));
}

// The clips come first because they fill `known`, which the later lists are looked up in; checked
// earlier, every reference would seem to be missing.
void Check(const EnemyVoicesDef& v, ContentContext& context) {
  std::set<std::string> known;
  for (size_t i = 0; i < v.clips.size(); ++i) {
    const VoiceClipDef& c = v.clips[i];
    const std::string at = PointerToIndex("/clips", i);
    // insert gives false for a name already in the set, so the later of two equal clips is the one
    // reported.
    if (!known.insert(c.name).second) context.Report(PointerToKey(at, "name"), Cat("the clip \"", c.name, "\" is named twice"));
    // Start and length each pass their own range and can still add up to too much: 2.9 s plus 0.2
    // s ends at 3.1 s and is refused, while 2.5 s plus 0.5 s ends on the limit and passes.
    for (size_t k = 0; k < c.syllables.size(); ++k)
      if (c.syllables[k].at + c.syllables[k].length > EnemyVoicesLoader::kMaxClipSeconds)
        context.Report(PointerToIndex(PointerToKey(at, "syllables"), k),
                       Cat("ends after ", EnemyVoicesLoader::kMaxClipSeconds, " s, the longest a voice clip may be"));
  }
  std::set<VoiceType> kinds;
  for (size_t i = 0; i < v.voiceLines.size(); ++i) {
    const std::string at = PointerToIndex("/voiceLines", i);
    if (!kinds.insert(v.voiceLines[i].voiceType).second)
      context.Report(PointerToKey(at, "voiceType"), "this voice kind is listed twice: only the first would sound");
    CheckNames(known, v.voiceLines[i].clips, PointerToKey(at, "voiceClips"), context);
  }
  CheckNames(known, v.hitSounds, "/hitSounds", context);
  CheckNames(known, v.deathSounds, "/deathSounds", context);
  CheckNames(known, v.ambientVoices, "/ambientVoices", context);
  std::set<std::string> taunts;
  for (size_t i = 0; i < v.taunts.size(); ++i) {
    const std::string at = PointerToIndex("/taunts", i);
    if (!taunts.insert(v.taunts[i].name).second)
      context.Report(PointerToKey(at, "name"), Cat("the taunt \"", v.taunts[i].name, "\" is named twice"));
    if (!known.count(v.taunts[i].clip))
      context.Report(PointerToKey(at, "clip"), Cat("no clip \"", v.taunts[i].clip, "\" in /clips"));
  }
}

}  // namespace

ContentResult<EnemyVoicesDef> EnemyVoicesLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<EnemyVoicesDef>(file, kVersion, Read, Check);
}

ContentResult<EnemyVoicesDef> EnemyVoicesLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<EnemyVoicesDef>(text, std::move(file), kVersion, Read, Check);
}

// Returns the errors instead of a result, and an empty list means the two files agree. `file` only
// names the voices file in the messages.
ContentErrors EnemyVoicesLoader::CheckAgainstController(const EnemyVoicesDef& voices, const AnimatorControllerDef& anim,
                                                        const std::string& file) {
  ContentErrors errors;
  for (size_t i = 0; i < voices.taunts.size(); ++i)
    if (anim.FindParameter(voices.taunts[i].name) < 0)
      errors.push_back({file, PointerToKey(PointerToIndex("/taunts", i), "name"),
                        Cat("the enemy's controller has no trigger \"", voices.taunts[i].name, "\"")});
  // Layers count from 0, so with 2 layers the highest index is 1 and 2 is refused. Without taunts
  // the index isn't tested, so the default of 2 doesn't fail a smaller controller.
  if (!voices.taunts.empty() && voices.tauntLayerIndex >= static_cast<int>(anim.layers.size()))
    errors.push_back({file, "/tauntLayerIndex",
                      Cat("the enemy's controller has ", anim.layers.size(), " layers, no layer ", voices.tauntLayerIndex)});
  return errors;
}

}  // namespace gv
