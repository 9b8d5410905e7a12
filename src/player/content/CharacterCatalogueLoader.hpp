#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"
#include "player/content/CharacterStats.hpp"

namespace gv {

// Loads content/player/characters.json. Refused, with file, JSON pointer and reason: fewer than two
// characters (the profile's second entry is the one it shows as coming soon), an empty or repeated
// name (an upgrade's ad placement carries it), a statistic outside 0..100, an upgrade limit below 1.
struct CharacterCatalogueLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "player/characters.json";  // under content/
  static constexpr size_t kMinCharacters = 2;

  static ContentResult<std::vector<CharacterStats>> Load(const std::filesystem::path& file);
  static ContentResult<std::vector<CharacterStats>> Parse(std::string_view text, std::string file);
};

}  // namespace gv
