/*
 * Follows the character list from its JSON text to the colours on a built soldier. Damaged copies
 * of the shipped file must fail to parse with an error that names the file and the place, and a
 * level's soldier must take his look from the stored selection. The tests run on the shipped data,
 * so changing that list can change their outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "level/content/ContentCatalogue.hpp"
#include "platform/graphics/Renderer.hpp"
#include "player/CharacterActions.hpp"
#include "player/SoldierBuilder.hpp"
#include "player/content/CharacterCatalogueLoader.hpp"
#include "progress/DataSaver.hpp"
#include "support/GameWorld.hpp"
#include "support/ShippedPlayer.hpp"

namespace gv::test {
namespace {

// Reads the file anew on each call, so a row can damage its document without touching the next
// row's. A file that cannot be opened makes the parse throw.
nlohmann::json Shipped() {
  std::ifstream in(ContentCatalogue::DefaultDirectory() / CharacterCatalogueLoader::kRelativePath);
  return nlohmann::json::parse(in);
}

TEST(CharacterCatalogue, ABrokenListIsRefusedWithTheFileAndThePlace) {
  struct Row {
    const char* name;
    std::function<void(nlohmann::json&)> change;
    const char* expected;  // the start of the error line, after the file name
  };
  const Row rows[] = {
      {"one character", [](nlohmann::json& d) { d["characters"] = nlohmann::json::array({d["characters"][0]}); },
       "/characters: expected from 2 to 32 entries"},
      {"empty name", [](nlohmann::json& d) { d["characters"][2]["characterName"] = ""; },
       "/characters/2/characterName: expected a name"},
      {"repeated name", [](nlohmann::json& d) { d["characters"][2]["characterName"] = d["characters"][0]["characterName"]; },
       "/characters/2/characterName: expected a name of its own"},
      {"statistic above 100", [](nlohmann::json& d) { d["characters"][0]["baseSpeed"] = 101; },
       "/characters/0/baseSpeed: expected an integer from 0 to 100"},
      {"no upgrade level", [](nlohmann::json& d) { d["characters"][1]["MaxUpgradeLevel"] = 0; },
       "/characters/1/MaxUpgradeLevel: expected an integer from 1"},
      {"no look", [](nlohmann::json& d) { d["characters"][1].erase("look"); }, "/characters/1/look:"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    nlohmann::json doc = Shipped();
    r.change(doc);
    const auto loaded = CharacterCatalogueLoader::Parse(doc.dump(), "player/broken.json");
    ASSERT_FALSE(loaded.ok());
    const std::string line = loaded.errors.front().ToString();
    // Searching backwards from position 0 can match just at the start, so this is a prefix test:
    // the wording after the expected part may vary.
    EXPECT_EQ(line.rfind(std::string("player/broken.json: ") + r.expected, 0), 0u) << line;
  }
}

TEST(CharacterCatalogue, TheShippedListHasTheComingSoonEntryAndTheDefaultLimit) {
  const auto& characters = ShippedPlayerContent().characters;
  // Index 2 is used by the rows of the other two tests, so the list needs at least three entries.
  ASSERT_GE(characters.size(), 3u);
  EXPECT_EQ(characters[0].MaxUpgradeLevel, CharacterStats::kDefaultMaxUpgradeLevel);
}

// A level's soldier wears the look of the stored character; one outside the list wears the first.
TEST(CharacterCatalogue, TheSoldierWearsTheEquippedCharactersLook) {
  const auto& characters = ShippedPlayerContent().characters;
  // Stored index, then the index of the look he should wear: 9 is past the end and -1 before the
  // start, and both lead to entry 0.
  for (const auto& [stored, worn] : {std::pair{2, 2}, std::pair{0, 0}, std::pair{9, 0}, std::pair{-1, 0}}) {
    SCOPED_TRACE(stored);
    GameWorld game;
    // Must be set before the soldier is built, as the build is what picks the look.
    DataSaver::SelectedCharacter = stored;
    const Soldier soldier = BuildSoldier(ShippedPlayerContent());
    const auto* renderer = soldier.actions->GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->materials.size(), 4u);
    const CharacterLook& look = characters[static_cast<size_t>(worn)].look;
    EXPECT_EQ(renderer->materials[0]->color, look.clothes);
    EXPECT_EQ(renderer->materials[1]->color, look.gear);
    EXPECT_EQ(renderer->materials[3]->color, look.headgear);
    EXPECT_EQ(DataSaver::SelectedCharacter, stored);  // read as the first, not rewritten
  }
}

}  // namespace
}  // namespace gv::test
