#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentResult.hpp"
#include "player/content/WeaponCatalogue.hpp"

namespace gv {

// Loads content/weapons/: rifles.json and shotguns.json (one catalogue each) and launcher.json.
//
// A catalogue file holds a `base` (weapon values shared by the family) and `weapons`, whose
// entries carry the arsenal's fields beside the weapon values that differ from the base.
// `currentWeaponName` defaults to the entry's `Name`. The launcher file holds the weapon values
// at its root. The three are refused as a whole: one error anywhere and no catalogue is handed
// out, with every error found, each as "file: /json/pointer: reason".
struct WeaponCatalogueLoader {
  static constexpr int kVersion = 1;

  // The daily reward and the arsenal tutorial name rifle 2, so a rifle catalogue is at least 3.
  static constexpr size_t kMinRifles = 3;
  static constexpr size_t kMinShotguns = 1;
  static constexpr float kMinFireRate = 0.05f;  // seconds: a cadence no gun of the game beats

  static ContentResult<WeaponCatalogue> Load(const std::filesystem::path& contentDir);

  // One file's text; `file` is the name errors show. `type` is the family the file holds.
  static ContentResult<std::vector<WeaponCatalogue::Entry>> ParseCatalogue(std::string_view text,
                                                                           std::string file, WeaponType type);
  static ContentResult<WeaponDef> ParseLauncher(std::string_view text, std::string file);

  static std::filesystem::path RiflesFile(const std::filesystem::path& contentDir);
  static std::filesystem::path ShotgunsFile(const std::filesystem::path& contentDir);
  static std::filesystem::path LauncherFile(const std::filesystem::path& contentDir);
};

}  // namespace gv
