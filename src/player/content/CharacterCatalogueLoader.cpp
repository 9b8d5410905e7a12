/*
 * Turns the character catalogue's JSON into a list of CharacterStats. Load and Parse differ only
 * in where the text comes from: both hand over the same version, Read and Check, so a file and a
 * text in memory meet the same rules. Read fills the list field by field with a range for each
 * number, while Check takes the whole list for the rules on names.
 */
#include "player/content/CharacterCatalogueLoader.hpp"

#include "platform/content/ContentFile.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr size_t kMaxNameBytes = 40;
constexpr CountRange kCharacters{CharacterCatalogueLoader::kMinCharacters, 32};
constexpr IntRange kStatistic{0, CharacterStats::kMaxStatistic};
constexpr IntRange kUpgradeLevel{1, 1000};

void ReadLook(ObjectReader& r, CharacterLook& look) {
  r.Colour("clothes", look.clothes, Need::Required);
  r.Colour("gear", look.gear, Need::Required);
  r.Colour("skin", look.skin, Need::Required);
  r.Colour("headgear", look.headgear, Need::Required);
}

void ReadCharacter(ObjectReader& r, CharacterStats& c) {
  r.Text("characterName", c.characterName, kMaxNameBytes, Need::Required);
  r.Text("characterIcon", c.characterIcon, kMaxNameBytes, Need::Required);
  r.Int("baseHealth", c.baseHealth, kStatistic, Need::Required);
  r.Int("baseStamina", c.baseStamina, kStatistic, Need::Required);
  r.Int("baseSpeed", c.baseSpeed, kStatistic, Need::Required);
  r.Int("baseAccuracy", c.baseAccuracy, kStatistic, Need::Required);
  // The one field not marked required; CharacterStats starts it at 80.
  r.Int("MaxUpgradeLevel", c.MaxUpgradeLevel, kUpgradeLevel);
  r.Object("look", c.look, ReadLook, Need::Required);
}

void Read(ObjectReader& root, std::vector<CharacterStats>& out) {
  root.Objects("characters", out, kCharacters, ReadCharacter, Need::Required);
}

// The name is the character's identity in an upgrade's ad placement and on screen.
void Check(const std::vector<CharacterStats>& characters, ContentContext& context) {
  for (size_t i = 0; i < characters.size(); ++i) {
    const std::string at = Cat("/characters/", i, "/characterName");
    if (characters[i].characterName.empty()) context.Report(at, "expected a name, got an empty text");
    // Looking only at earlier entries reports a clash at the later one: names A, B, A give one
    // report, at /characters/2/characterName, naming character 0. A third A would be reported
    // twice, once for each earlier one. Empty names are skipped, having been reported above.
    for (size_t j = 0; j < i; ++j)
      if (!characters[i].characterName.empty() && characters[j].characterName == characters[i].characterName)
        context.Report(at, Cat("expected a name of its own, got \"", characters[i].characterName,
                               "\" again (character ", j, ")"));
  }
}

}  // namespace

ContentResult<std::vector<CharacterStats>> CharacterCatalogueLoader::Load(const std::filesystem::path& file) {
  return LoadContentFile<std::vector<CharacterStats>>(file, kVersion, Read, Check);
}

ContentResult<std::vector<CharacterStats>> CharacterCatalogueLoader::Parse(std::string_view text, std::string file) {
  return LoadContentText<std::vector<CharacterStats>>(text, std::move(file), kVersion, Read, Check);
}

}  // namespace gv
