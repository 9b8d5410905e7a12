#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "menus/content/ShopDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/menus/shop.json (ShopDef). Refused: an offer that needs no ad (it could never be
// offered), an offer name that is empty, repeated or not a plain name (it names a button and an ad
// placement), an empty ladder.
struct ShopLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "menus/shop.json";  // under content/

  static ContentResult<ShopDef> Load(const std::filesystem::path& file);
  static ContentResult<ShopDef> Parse(std::string_view text, std::string file);
  // Loads the file under `contentDir` into `into`, or appends its errors (one line each).
  static bool LoadInto(const std::filesystem::path& contentDir, ShopDef& into, std::vector<std::string>& errors);
};

}  // namespace gv
