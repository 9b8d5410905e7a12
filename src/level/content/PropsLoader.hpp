#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/content/PropsDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

class ObjectReader;

// Loads content/props/props.json (PropsDef). Refused, with file, JSON pointer and reason: a pool
// tag named twice, a kind with two templates, an effect tag that names no pool, a piece grid
// outside 1..4 per axis or not whole, a shattering kind without pieces.
struct PropsLoader {
  static constexpr int kVersion = 1;
  static constexpr const char* kRelativePath = "props/props.json";

  static ContentResult<PropsDef> Load(const std::filesystem::path& file);
  static ContentResult<PropsDef> Parse(std::string_view text, std::string file);
  // {"kind", "name", "position", "yaw"} of an environment's breakables.
  static void ReadPlacement(ObjectReader& r, PropPlacementDef& out);
  // Every placement of `environmentFile` must have a template of its kind.
  static ContentErrors CheckPlacements(const PropsDef& props, const std::vector<PropPlacementDef>& placements,
                                       const std::string& environmentFile);
};

}  // namespace gv
