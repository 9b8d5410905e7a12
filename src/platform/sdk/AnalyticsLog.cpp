/*
 * Turns analytics events into lines of JSON appended to one file, and hands events meant for a
 * back end on to the uploader as well. Both forms of Append build an ordered object and pass it to
 * WriteLine, which gets the file from OpenFile. The open handle and the failure mark live in one
 * shared state without a lock, and Close resets both.
 */
#include "platform/sdk/AnalyticsLog.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/World.hpp"
#include "platform/sdk/AnalyticsUploader.hpp"
#include "platform/sdk/SdkSettings.hpp"

namespace gv {
namespace {

struct AnalyticsFile {
  std::FILE* file = nullptr;
  bool failed = false;  // an open failed: do not retry (and log) on every event
  ~AnalyticsFile() {
    if (file) std::fclose(file);
  }
};

AnalyticsFile& State() {
  static AnalyticsFile state;
  return state;
}

// Opens the file at the first event. An empty data directory is not marked as a failure, so events
// start to be written once a directory is set.
std::FILE* OpenFile() {
  AnalyticsFile& s = State();
  if (s.file || s.failed) return s.file;
  const auto& dir = SdkSettings::dataDirectory();
  if (dir.empty()) return nullptr;
  const auto path = dir / AnalyticsLog::kFileName;
  s.file = std::fopen(path.c_str(), "a");
  if (!s.file) {
    s.failed = true;
    Log::Warning(Cat("AnalyticsLog: ", path.string(),
                     " cannot be opened for appending; analytics events are dropped"));
  }
  return s.file;
}

// The game clock, rounded as the trace rounds it, so the two files line up.
double GameTime() {
  World* world = World::currentOrNull();
  return world ? std::round(world->clock().time() * 1e6) / 1e6 : 0.0;
}

}  // namespace

namespace {

void WriteLine(const nlohmann::ordered_json& line) {
  std::FILE* file = OpenFile();
  if (!file) return;
  // The replace handler turns invalid UTF-8 into replacement characters, where the default handler
  // would throw.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  if (std::fputs(text.c_str(), file) < 0 || std::fflush(file) != 0)
    Log::Once("AnalyticsLog.write", "AnalyticsLog: writing analytics.jsonl failed; later events may be lost");
}

}  // namespace

void AnalyticsLog::Append(std::string_view op, const nlohmann::ordered_json& args) {
  WriteLine({{"t", GameTime()}, {"op", std::string(op)}, {"args", args}});
}

void AnalyticsLog::Append(std::string_view op, const nlohmann::ordered_json& args, const AnalyticsEvent& event) {
  // The clock is read once, so the log line and the queued event carry the same time.
  const double t = GameTime();
  WriteLine({{"t", t},
             {"op", std::string(op)},
             {"args", args},
             {"backend", event.backend},
             {"name", event.name},
             {"params", event.params}});
  AnalyticsUploader::Enqueue(t, event.backend, event.name, event.params);
}

void AnalyticsLog::Close() {
  AnalyticsFile& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  // Clearing the mark lets the next event try again after a failed open.
  s.failed = false;
}

}  // namespace gv
