#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace gv {

// The analytics stand-in: every event the app sends becomes one line of `analytics.jsonl` in the
// data directory, {"t":12.5,"op":"...","args":[...]}, with `t` the game time in seconds. The file
// is appended to across runs and flushed line by line, so a killed run keeps what it sent. With
// no data directory set, or a file that cannot be written (logged once), events are dropped:
// analytics never stops the game.
class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static void Append(std::string_view op, const nlohmann::ordered_json& args);
  // Closes the file; the next event opens it again (in the data directory of that moment).
  static void Close();
};

}  // namespace gv
