#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"
#include "player/content/SoldierBodyDef.hpp"

namespace gv {

// Loads content/player/soldier.json. Refused, with file, JSON pointer and reason: a size out of its
// range, a capsule shorter than its width, a chest above the head.
struct SoldierBodyLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "player/soldier.json";  // under content/

  static ContentResult<SoldierBodyDef> Load(const std::filesystem::path& file);
  static ContentResult<SoldierBodyDef> Parse(std::string_view text, std::string file);

  static void Read(ObjectReader& root, SoldierBodyDef& body);
  static void Check(const SoldierBodyDef& body, ContentContext& context);
};

}  // namespace gv
