#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "menus/content/SpinWheelDef.hpp"
#include "platform/content/ContentResult.hpp"

namespace gv {

// Loads content/menus/spin_wheel.json (SpinWheelDef). Refused, with file, JSON pointer and reason:
// a wheel without exactly eight rewards (its sectors are 45 degrees each), a reward without a
// name, an amount below 1, values outside their ranges, unknown keys.
struct SpinWheelLoader {
  static constexpr int kVersion = 1;
  static constexpr std::string_view kRelativePath = "menus/spin_wheel.json";  // under content/

  static ContentResult<SpinWheelDef> Load(const std::filesystem::path& file);
  static ContentResult<SpinWheelDef> Parse(std::string_view text, std::string file);
};

}  // namespace gv
