/*
 * Gets a JSON object of configuration values from an HTTP server or a local file and hands it to a
 * callback on a later frame. The shared settings are read when a fetch is asked for, so a change
 * made afterwards affects only the next one. Both sources go through the same parser and give the
 * same result type, a bad answer being described in it. The server path crosses threads through
 * one shared state object; the file path reads at once and delays only the delivery.
 */
#include "platform/sdk/RemoteConfig.hpp"

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/Log.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpAddress.hpp"
#include "platform/sdk/SdkCallbacks.hpp"
#include "platform/sdk/SdkSettings.hpp"

namespace gv {
namespace {

struct Settings {
  std::string serverAddress;
  nlohmann::ordered_json defaults = nlohmann::ordered_json::object();
  bool available = true;
  bool waitForServer = false;
  double serverTimeout = RemoteConfig::kServerTimeoutSeconds;
};

// Built on first use, so a setter called during static initialisation still finds it constructed.
// The fetch thread works on copies, never on this object.
Settings& settings() {
  static Settings s;
  return s;
}

// Takes the result by value and hands it back, so source, origin and file survive for the log
// while any values give way to an empty object.
RemoteConfig::FetchResult Refused(RemoteConfig::FetchResult result, std::string reason) {
  result.success = false;
  result.values = nlohmann::json::object();
  result.problem = std::move(reason);
  return result;
}

// A missing file leaves `problem` empty, so it causes no warning here although success is false.
void LogProblem(const RemoteConfig::FetchResult& result) {
  if (!result.problem.empty())
    Log::Warning(Cat("RemoteConfig: ", result.origin, ": ", result.problem, "; the defaults stay"));
}

// The exchange with the server, on its own thread; the main thread polls `done` once a frame.
struct ServerFetch {
  // Stored last with release and read with acquire: a reader that sees true also sees the whole of
  // `result`, which therefore needs no lock.
  std::atomic<bool> done{false};
  RemoteConfig::FetchResult result;
};

RemoteConfig::FetchResult FromServer(const std::string& url, double timeout) {
  RemoteConfig::FetchResult result;
  result.source = "server";
  result.origin = HttpAddress::ForLog(url);
  const HttpResponse response = HttpClient::Get(url, timeout);
  if (!response.error.empty()) return Refused(std::move(result), Cat("no answer (", response.error, ")"));
  if (!response.ok()) return Refused(std::move(result), Cat("answered HTTP ", response.status));
  return RemoteConfig::Parse(response.body, std::move(result));
}

// Delivers the server's answer on the first frame that finds it done.
// Waiting, it delivers at its frame whatever the network's speed; the exchange's own timeout
// bounds the wait.
struct DeliverWhenDone {
  std::shared_ptr<ServerFetch> fetch;
  // Shared because the functor is copied on each re-post: the copies refer to one callback instead
  // of duplicating its captures.
  std::shared_ptr<std::function<void(const RemoteConfig::FetchResult&)>> onFetched;
  bool wait = false;

  void operator()() const {
    if (wait)
      while (!fetch->done.load(std::memory_order_acquire)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!fetch->done.load(std::memory_order_acquire)) {
      // Posts a copy of itself for the next frame, so polling goes on until `done`. With `wait`
      // set, the loop above has already seen `done` and this is not reached.
      if (SdkCallbacks* callbacks = SdkCallbacks::Get()) callbacks->AfterFrames(1, *this);
      return;
    }
    LogProblem(fetch->result);
    if (*onFetched) (*onFetched)(fetch->result);
  }
};

}  // namespace

void RemoteConfig::SetServerAddress(std::string url) { settings().serverAddress = std::move(url); }
const std::string& RemoteConfig::serverAddress() { return settings().serverAddress; }

void RemoteConfig::SetWaitForServer(bool wait) { settings().waitForServer = wait; }

void RemoteConfig::SetDefaults(nlohmann::ordered_json defaults) { settings().defaults = std::move(defaults); }
const nlohmann::ordered_json& RemoteConfig::defaults() { return settings().defaults; }

void RemoteConfig::SetAvailable(bool available) { settings().available = available; }
int RemoteConfig::CheckDependencies() { return settings().available ? 0 : 7; }

void RemoteConfig::SetServerTimeoutForTesting(double seconds) {
  settings().serverTimeout = seconds > 0 ? seconds : kServerTimeoutSeconds;
}

void RemoteConfig::Fetch(std::function<void(const FetchResult&)> onFetched) {
  SdkCallbacks* callbacks = SdkCallbacks::Get();
  if (!callbacks) {
    Log::Warning("RemoteConfig: fetch asked with no world running; nothing will answer it");
    return;
  }
  const std::string& url = settings().serverAddress;
  if (!url.empty()) {
    auto fetch = std::make_shared<ServerFetch>();
    Log::Info(Cat("RemoteConfig: fetching from ", HttpAddress::ForLog(url)));
    // Detached: a run that ends before the answer must not wait for it. The thread owns its share
    // of the state and touches nothing else.
    std::thread([fetch, url, timeout = settings().serverTimeout] {
      fetch->result = FromServer(url, timeout);
      fetch->done.store(true, std::memory_order_release);
    }).detach();
    const bool wait = settings().waitForServer;
    // Asked in frame 100, the waiting form runs once, at frame 130; the other looks first at frame
    // 101, then at 102 and so on until the answer is there.
    callbacks->AfterFrames(wait ? kFetchFrames : 1,
                           DeliverWhenDone{fetch, std::make_shared<std::function<void(const FetchResult&)>>(std::move(onFetched)),
                                           wait});
    return;
  }
  const auto& dir = SdkSettings::dataDirectory();
  // Without a directory the result is a plain failure with no source and no problem, delivered
  // after the same delay.
  FetchResult result = dir.empty() ? FetchResult{} : Read(dir / kFileName);
  callbacks->AfterFrames(kFetchFrames, [result = std::move(result), onFetched = std::move(onFetched)] {
    if (onFetched) onFetched(result);
  });
}

RemoteConfig::FetchResult RemoteConfig::Read(const std::filesystem::path& file) {
  FetchResult result;
  result.file = file;
  result.source = "file";
  result.origin = file.string();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    Log::Info(Cat("RemoteConfig: no ", file.string(), "; the defaults stay"));
    return result;
  }
  // A directory of that name passes the test above and is stopped here; the non-empty `problem`
  // then skips both opening and parsing.
  if (!std::filesystem::is_regular_file(file, ec)) result = Refused(std::move(result), "is not a file");
  std::ifstream in;
  if (result.problem.empty()) {
    in.open(file, std::ios::binary);
    if (!in) result = Refused(std::move(result), "cannot be opened");
  }
  if (result.problem.empty())
    result = Parse(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()},
                   std::move(result));
  LogProblem(result);
  return result;
}

RemoteConfig::FetchResult RemoteConfig::Parse(const std::string& text, FetchResult result) {
  nlohmann::json values;
  try {
    values = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return Refused(std::move(result), Cat("not valid JSON (", e.what(), ")"));
  } catch (const nlohmann::json::exception& e) {
    // Valid JSON the parser cannot hold, such as a number beyond a double (1e400).
    return Refused(std::move(result), Cat("holds a value out of range (", e.what(), ")"));
  }
  // The text `[1, 2]` parses but is refused as an array, so `values` is an object in success and
  // refusal alike.
  if (!values.is_object())
    return Refused(std::move(result), Cat("the top level is ", values.type_name(), ", expected an object"));
  result.success = true;
  result.problem.clear();
  result.values = std::move(values);
  return result;
}

}  // namespace gv
