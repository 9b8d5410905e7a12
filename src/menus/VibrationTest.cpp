/*
 * Turns typed text into a vibration pattern and plays it once, or logs a warning when the text
 * does not parse.
 */
#include "menus/VibrationTest.hpp"

#include <charconv>

#include "platform/core/Log.hpp"
#include "platform/device/Haptics.hpp"

namespace gv {

// Cuts the text at its commas: "0, 100, 50, 200" gives {0, 100, 50, 200}. An empty text or a
// trailing comma leaves an empty part and fails the whole pattern.
std::optional<std::vector<int64_t>> VibrationTest::ParsePattern(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (c != ' ') compact += c;
  std::vector<int64_t> pattern;
  size_t start = 0;
  while (true) {
    const size_t comma = compact.find(',', start);
    const std::string_view part = std::string_view(compact).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check rejects trailing characters, as in "12ms" or "1.5"; a number too large for 64
    // bits sets the error.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    pattern.push_back(value);
    if (comma == std::string::npos) return pattern;
    start = comma + 1;
  }
}

void VibrationTest::TapVibratePattern() {
  const auto pattern = ParsePattern(inputValue);
  if (!pattern) {
    Log::Warning(Cat("VibrationTest: \"", inputValue, "\" is not a pattern of whole milliseconds separated by commas"));
    return;
  }
  Haptics::VibrateAndroid(*pattern, -1);
}

}  // namespace gv
