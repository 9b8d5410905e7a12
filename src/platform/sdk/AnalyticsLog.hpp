#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gv {

// The analytics stand-in: every event the app sends becomes one line of `analytics.jsonl` in the
// data directory, {"t":12.5,"op":"...","args":[...]}, with `t` the game time in seconds. The file
// is appended to across runs and flushed line by line, so a killed run keeps what it sent. With
// no data directory set, or a file that cannot be written (logged once), events are dropped:
// analytics never stops the game.
//
// An event for one back end adds what that back end receives:
// {"t":12.5,"op":"...","args":[...],"backend":"cloud","name":"BTN_Play","params":{}}; the same event
// is queued for delivery when an analytics address is configured (AnalyticsUploader).
struct AnalyticsEvent {
  std::string backend;  // "cloud", "gameanalytics" or "attribution"
  std::string name;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
};

class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  static void Append(std::string_view op, const nlohmann::ordered_json& args);
  static void Append(std::string_view op, const nlohmann::ordered_json& args, const AnalyticsEvent& event);
  // Closes the file; the next event opens it again (in the data directory of that moment).
  static void Close();
};

}  // namespace gv
