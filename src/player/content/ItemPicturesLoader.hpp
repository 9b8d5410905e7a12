#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/content/ContentResult.hpp"
#include "player/content/ItemPicturesDef.hpp"

namespace gv {

// Loads content/weapons/items.json: `items`, each with its `name`, the `sprites` it answers to
// and its `shape` (see ModelPartsReader). A sprite name given twice is refused: one of the two
// pictures would never show.
struct ItemPicturesLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "weapons/items.json";
  static ContentResult<ItemPicturesDef> Load(const std::filesystem::path& file);
  static ContentResult<ItemPicturesDef> Parse(std::string_view text, std::string file);
};

}  // namespace gv
