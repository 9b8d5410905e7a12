#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.hpp"

namespace gv {

// A panel for trying vibration patterns: `inputValue` holds durations in milliseconds separated
// by commas ("0, 100, 50, 200"), played once through the haptics plugin's pattern call.
class VibrationTest : public Behaviour {
 public:
  std::string inputValue;

  // A part that is not a whole number fails this press only: logged, nothing played.
  void TapVibratePattern();
  // The pattern of a text, spaces removed; nothing when a part is not a 64-bit integer.
  static std::optional<std::vector<int64_t>> ParsePattern(std::string_view text);
};

}  // namespace gv
