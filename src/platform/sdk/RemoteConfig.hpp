#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace gv {

// The remote-configuration stand-in. The server's values are a JSON object of keys and values,
// e.g. {"IntAdStartLvl": 0, "ShowBanner": false}, from one of two sources:
// - a server (SetServerAddress): a GET of the address, answered within kServerTimeoutSeconds, on a
//   thread of its own, so no frame ever waits on the network;
// - without an address, `remote-config.json` in the data directory, read at once.
// Either way the answer comes on the main thread at the start of a later frame: the file's after
// kFetchFrames frames (as a real fetch answers after a round trip), the server's on the first
// frame after its answer (or its timeout). A run on the simulated clock (headless) may ask for
// the server's answer at the file's frame instead (SetWaitForServer): that frame waits for it, at
// most the timeout, so that the same inputs make the same run. The stand-in knows no keys.
class RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote-config.json";
  static constexpr int kFetchFrames = 30;                // frames between the request and the file's answer
  static constexpr double kServerTimeoutSeconds = 5.0;  // the whole exchange with the server

  struct FetchResult {
    bool success = false;  // false: nothing to apply (no file, a bad answer, no answer; logged)
    nlohmann::json values = nlohmann::json::object();
    std::filesystem::path file;  // the file the values came from (empty for the server)
    std::string source;          // "file" or "server"
    std::string origin;          // the file's path or the server's address as a log may show it
    std::string problem;         // why success is false, when something was wrong
  };

  // The server to fetch from; an empty address (the default) means remote-config.json. The app
  // checks that the address is http or https before it sets it. Main thread only.
  static void SetServerAddress(std::string url);
  static const std::string& serverAddress();

  // True: the server's answer is delivered kFetchFrames after the request, the frame waiting for
  // it if need be (headless runs). False (the default, and a window): no frame ever waits.
  static void SetWaitForServer(bool wait);

  // The defaults, registered by the app in its order before it fetches; kept for reading back.
  static void SetDefaults(nlohmann::ordered_json defaults);
  static const nlohmann::ordered_json& defaults();

  // Whether the SDK is on the device (`--no-remote-sdk` says it is not); 0 when it is available,
  // as the SDK's dependency check answers, else 7 (unavailable for another reason).
  static void SetAvailable(bool available);
  static int CheckDependencies();

  // Fetches the values; `onFetched` runs on the main thread at the start of a later frame, never
  // inside this call. Without a world there is no later frame and the fetch is dropped (logged).
  static void Fetch(std::function<void(const FetchResult&)> onFetched);

  // The answer a fetch gives for `file`: a bad file is logged with its path and what is wrong.
  static FetchResult Read(const std::filesystem::path& file);
  // The values in `text` (a file's content or a server's body); a problem is described in the
  // result, not logged, so that a background thread may call it.
  static FetchResult Parse(const std::string& text, FetchResult result);

  // Tests wait less than five seconds for a server that never answers (<= 0 restores the default).
  static void SetServerTimeoutForTesting(double seconds);
};

}  // namespace gv
