#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "level/content/LevelDef.hpp"
#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"

namespace gv {

// Loads one level file: every field checked for type and range, then the level's rules
// (LevelRules). Gives the complete LevelDef or every error found.
struct LevelLoader {
  static constexpr int kVersion = 1;

  static ContentResult<LevelDef> Load(const std::filesystem::path& file);
  // The same from text already in memory; `file` is the name errors show.
  static ContentResult<LevelDef> Parse(std::string_view text, std::string file);

  // The root object's fields; unknown keys are left to the caller's Finish().
  static void Read(ObjectReader& root, LevelDef& level);
};

}  // namespace gv
