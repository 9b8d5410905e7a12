#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "level/content/VehicleDef.hpp"
#include "platform/content/ContentResult.hpp"
#include "platform/content/ObjectReader.hpp"

namespace gv {

// Loads content/enemies/vehicle.json, the enemy vehicle and its mounted gun. Refused, with file,
// JSON pointer and reason: a value out of its range, a fire rate of 0 or below, a shot clip that
// is not one of the game's clips.
struct VehicleLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "enemies/vehicle.json";

  static ContentResult<VehicleDef> Load(const std::filesystem::path& contentDir);
  static ContentResult<VehicleDef> Parse(std::string_view text, std::string file);

  static void Read(ObjectReader& root, VehicleDef& vehicle);
  static void Check(const VehicleDef& vehicle, ContentContext& context);
};

}  // namespace gv
