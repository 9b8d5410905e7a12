/*
 * Reads the subtitles and HUD palettes, and finds a subtitle by its clip. Load and Parse differ
 * only in where the text comes from: both pass the same version, Read and Check to the content
 * helpers. Read sets the limits of single fields and lists, while Check compares subtitles with
 * each other and rejects empty text.
 */
#include "level/content/AccessibilityLoader.hpp"

#include <set>

#include "platform/content/ContentFile.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 64;
constexpr size_t kMaxLineBytes = 300;
constexpr CountRange kSubtitleCount{0, 500};
constexpr FloatRange kSeconds{0.5, 30};

void ReadSubtitle(ObjectReader& r, SubtitleDef& s) {
  r.Text("clip", s.clip, kMaxNameBytes, Need::Required);
  r.Text("speaker", s.speaker, kMaxNameBytes, Need::Required);
  r.Text("text", s.text, kMaxLineBytes, Need::Required);
}

void ReadPalette(ObjectReader& r, HudPaletteDef& p) {
  r.Text("name", p.name, kMaxNameBytes, Need::Required);
  r.Colour("crosshair", p.crosshair, Need::Required);
  r.Colour("marker", p.marker, Need::Required);
  r.Colour("enemyHealth", p.enemyHealth, Need::Required);
  r.Colour("healthHigh", p.healthHigh, Need::Required);
  r.Colour("healthMid", p.healthMid, Need::Required);
  r.Colour("healthLow", p.healthLow, Need::Required);
}

void Read(ObjectReader& root, AccessibilityDef& d) {
  // Not marked required, unlike the two lists; the definition starts it at 2.5, inside the allowed
  // range.
  root.Float("subtitleSeconds", d.subtitleSeconds, kSeconds);
  root.Objects("subtitles", d.subtitles, kSubtitleCount, ReadSubtitle, Need::Required);
  // Equal bounds fix the count, because the stored setting picks a palette by its position.
  root.Objects("palettes", d.palettes, CountRange{AccessibilityLoader::kPaletteCount, AccessibilityLoader::kPaletteCount},
               ReadPalette, Need::Required);
}

void Check(const AccessibilityDef& d, ContentContext& context) {
  std::set<std::string> clips;
  for (size_t i = 0; i < d.subtitles.size(); ++i) {
    const SubtitleDef& s = d.subtitles[i];
    const std::string row = PointerToIndex("/subtitles", i);
    // insert fails for a clip already seen, so the later row is reported: a clip in rows 0 and 2
    // gives an error at row 2.
    if (!clips.insert(s.clip).second)
      context.Report(PointerToKey(row, "clip"), Cat("the clip ", ObjectReader::Describe(s.clip), " has a line already"));
    if (s.text.empty()) context.Report(PointerToKey(row, "text"), "an empty subtitle");
  }
}

}  // namespace

const SubtitleDef* AccessibilityDef::SubtitleOf(const std::string& clip) const {
  // The result points into this definition's own list, so it must not outlive that list or a
  // change to it.
  for (const SubtitleDef& s : subtitles)
    if (s.clip == clip) return &s;
  return nullptr;
}

ContentResult<AccessibilityDef> AccessibilityLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<AccessibilityDef>(file, kVersion, Read, Check);
}

ContentResult<AccessibilityDef> AccessibilityLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<AccessibilityDef>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
