#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "level/content/AirstrikeDef.hpp"
#include "level/content/LevelDef.hpp"
#include "platform/content/ContentError.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/airstrike.json (AirstrikeDef), and checks the levels' airstrike points against
// it: every plane sent over a stop's point, with the soldier at that stop, must come within the
// plane's drop distance of the point, or it would drop nothing.
struct AirstrikeLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "airstrike.json";  // under content/

  static ContentResult<AirstrikeDef> Load(const std::filesystem::path& file);
  static ContentResult<AirstrikeDef> Parse(std::string_view text, std::string file);
  // Appends one error per airstrike point of `level` that some plane passes too far from.
  static void CheckLevel(const AirstrikeDef& airstrike, const LevelDef& level, const std::string& file,
                         ContentErrors& errors);
};

}  // namespace gv
