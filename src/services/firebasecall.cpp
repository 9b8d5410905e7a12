#include "services/firebasecall.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "progress/GlobalConstant.hpp"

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

}  // namespace

void firebasecall::Awake() {
  if (!Instance) Instance = this;
}

void firebasecall::Start() {
  if (Instance.get() != this) return;
  dependencyStatus = 0;
  firebaseInitialized = true;
  RemoteConfig::Fetch([](const RemoteConfig::FetchResult& fetched) { ApplyRemoteValues(fetched); });
}

int firebasecall::ApplyRemoteValues(const RemoteConfig::FetchResult& fetched) {
  if (!fetched.success) return 0;
  const std::string file = fetched.file.string();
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
    if (GlobalConstant::ApplyRemoteValue(key, *remote)) ++applied;
  }
  LogUnknownKeys(file, unknownNamed, unknownCount);
  Log::Info(Cat("firebasecall: ", applied, " remote value(s) applied from ", file));
  return applied;
}

}  // namespace gv
