#include "services/firebasecall.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"
#include "platform/device/Device.hpp"
#include "platform/net/HttpAddress.hpp"
#include "progress/DataSaver.hpp"
#include "progress/GlobalConstant.hpp"
#include "services/AnalyticsManager.hpp"

namespace gv {
namespace {

bool KnownKey(std::string_view key) {
  for (const auto& setting : GlobalConstant::RemoteSettings())
    if (setting.key == key) return true;
  return false;
}

// A JSON value as the remote service hands it over: booleans, or integers read as 64 bits. An
// integer beyond 64 bits parses as a floating-point number and is refused like any other.
std::optional<GlobalConstant::RemoteValue> ToRemoteValue(const nlohmann::json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_unsigned())
    return static_cast<int64_t>(value.get<uint64_t>());  // modular, like the 32-bit cut
  if (value.is_number_integer()) return value.get<int64_t>();
  return std::nullopt;
}

// How many unknown keys the summary line names before it only counts the rest.
constexpr size_t kUnknownKeysNamed = 5;

// One line for every unknown key of a fetch, however many there are: a file of a million keys
// must not write a million log lines. Names are JSON-quoted so a key cannot break the line.
void LogUnknownKeys(const std::string& file, const std::vector<std::string>& named, size_t count) {
  if (count == 0) return;
  std::string names;
  for (const auto& key : named) names += Cat(names.empty() ? "" : ", ", nlohmann::json(key).dump());
  const std::string rest = count > named.size() ? Cat(" and ", count - named.size(), " more") : "";
  Log::Warning(Cat("firebasecall: ", file, ": ", count, " unknown remote key", count == 1 ? "" : "s",
                   " ignored: ", names, rest));
}

// The value as GlobalConstant now holds it (an integer after its cut to 32 bits), for the trace.
nlohmann::ordered_json HeldValue(std::string_view key) {
  for (const auto& setting : GlobalConstant::RemoteSettings()) {
    if (setting.key != key) continue;
    if (bool* const* flag = std::get_if<bool*>(&setting.field)) return **flag;
    return *std::get<int32_t*>(setting.field);
  }
  return nullptr;
}

// The defaults of every remote key, in the order of GlobalConstant's table.
nlohmann::ordered_json RemoteDefaults() {
  nlohmann::ordered_json defaults = nlohmann::ordered_json::object();
  for (const auto& setting : GlobalConstant::RemoteSettings())
    std::visit([&](auto value) { defaults[std::string(setting.key)] = value; }, setting.defaultValue);
  return defaults;
}

// The server to ask: the command line's, else the stored setting; empty for remote-config.json.
// An address that is not http or https is refused (nullopt): no fetch, the defaults stay.
std::optional<std::string> ServerAddress() {
  std::string url = firebasecall::remoteValuesAddress;
  const char* from = "--remote-values";
  if (url.empty()) {
    url = DataSaver::RemoteValuesUrl.Get();
    from = "the stored setting RemoteValuesUrlString";
  }
  if (url.empty() || HttpAddress::IsHttp(url)) return url;
  Log::Warning(Cat("firebasecall: the remote-values address of ", from, " (", HttpAddress::ForLog(url),
                   ") is not an http or https address; no remote values are fetched"));
  return std::nullopt;
}

}  // namespace

void firebasecall::Awake() {
  if (!Instance) Instance = this;
}

void firebasecall::Start() {
  if (Instance.get() != this) return;
  dependencyStatus = RemoteConfig::CheckDependencies();
  if (dependencyStatus != 0) {
    // A device without the cloud SDK: no analytics start-up, no remote values.
    Log::Warning(Cat("firebasecall: the cloud analytics SDK is not available (status ", dependencyStatus,
                     "); the remote values keep their defaults"));
    return;
  }
  firebaseInitialized = true;
  RemoteConfig::SetDefaults(RemoteDefaults());
  AnalyticsManager::CustomOtherEvent(Device::internetReachability() != NetworkReachability::NotReachable
                                         ? "Internet_Available"
                                         : "Internet_Notavailable");
  const std::optional<std::string> address = ServerAddress();
  if (!address) return;
  RemoteConfig::SetServerAddress(*address);
  RemoteConfig::Fetch([](const RemoteConfig::FetchResult& fetched) { ApplyRemoteValues(fetched); });
}

int firebasecall::ApplyRemoteValues(const RemoteConfig::FetchResult& fetched) {
  if (!fetched.success) return 0;
  const std::string& file = fetched.origin;
  if (remoteValuesApplied) {
    Log::Info(Cat("firebasecall: remote values from ", file, " ignored: this run has applied its values once"));
    return 0;
  }
  remoteValuesApplied = true;
  int applied = 0;
  std::vector<std::string> unknownNamed;
  size_t unknownCount = 0;
  for (const auto& [key, value] : fetched.values.items()) {
    if (!KnownKey(key)) {
      if (unknownNamed.size() < kUnknownKeysNamed) unknownNamed.push_back(key);
      ++unknownCount;
      continue;
    }
    const auto remote = ToRemoteValue(value);
    if (!remote) {
      Log::Warning(Cat("firebasecall: ", file, ": '", key, "' is ", value.type_name(),
                       ", expected a boolean or an integer; the default stays"));
      continue;
    }
    if (!GlobalConstant::ApplyRemoteValue(key, *remote)) continue;
    ++applied;
    Trace::Record({{"kind", "remote"}, {"key", key}, {"value", HeldValue(key)}, {"source", fetched.source}});
  }
  LogUnknownKeys(file, unknownNamed, unknownCount);
  Log::Info(Cat("firebasecall: ", applied, " remote value(s) applied from ", file));
  return applied;
}

}  // namespace gv
