#pragma once

#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

namespace gv {

// The remote-configuration stand-in. The "server's values" are `remote-config.json` in the data
// directory: a JSON object of keys and values, e.g. {"IntAdStartLvl": 0, "ShowBanner": false}.
// A fetch reads the file at once and answers kFetchFrames frames later, as a real fetch answers
// after a network round trip. The stand-in knows no keys: what they mean is the app's business.
class RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote-config.json";
  static constexpr int kFetchFrames = 30;  // frames between the request and the answer

  struct FetchResult {
    bool success = false;  // false: no file (nothing on the server) or a bad one (logged)
    nlohmann::json values = nlohmann::json::object();
    std::filesystem::path file;  // where the values came from, for the app's own log lines
  };

  // Fetches the values; `onFetched` runs on the main thread at the start of a later frame, never
  // inside this call. Without a world there is no later frame and the fetch is dropped (logged).
  static void Fetch(std::function<void(const FetchResult&)> onFetched);

  // The answer a fetch gives for `file`: a bad file is logged with its path and what is wrong.
  static FetchResult Read(const std::filesystem::path& file);
};

}  // namespace gv
