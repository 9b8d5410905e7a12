#include "platform/sdk/RemoteConfig.hpp"

#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/sdk/SdkCallbacks.hpp"
#include "platform/sdk/SdkSettings.hpp"

namespace gv {
namespace {

RemoteConfig::FetchResult Refused(RemoteConfig::FetchResult result, const std::string& reason) {
  Log::Warning(Cat("RemoteConfig: ", result.file.string(), ": ", reason, "; the defaults stay"));
  result.success = false;
  result.values = nlohmann::json::object();
  return result;
}

}  // namespace

void RemoteConfig::Fetch(std::function<void(const FetchResult&)> onFetched) {
  SdkCallbacks* callbacks = SdkCallbacks::Get();
  if (!callbacks) {
    Log::Warning("RemoteConfig: fetch asked with no world running; nothing will answer it");
    return;
  }
  const auto& dir = SdkSettings::dataDirectory();
  FetchResult result = dir.empty() ? FetchResult{} : Read(dir / kFileName);
  callbacks->AfterFrames(kFetchFrames, [result = std::move(result), onFetched = std::move(onFetched)] {
    if (onFetched) onFetched(result);
  });
}

RemoteConfig::FetchResult RemoteConfig::Read(const std::filesystem::path& file) {
  FetchResult result;
  result.file = file;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    Log::Info(Cat("RemoteConfig: no ", file.string(), "; the defaults stay"));
    return result;
  }
  if (!std::filesystem::is_regular_file(file, ec)) return Refused(std::move(result), "is not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Refused(std::move(result), "cannot be opened");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  nlohmann::json values;
  try {
    values = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return Refused(std::move(result), Cat("not valid JSON (", e.what(), ")"));
  } catch (const nlohmann::json::exception& e) {
    // Valid JSON the parser cannot hold, such as a number beyond a double (1e400).
    return Refused(std::move(result), Cat("holds a value out of range (", e.what(), ")"));
  }
  if (!values.is_object())
    return Refused(std::move(result), Cat("the top level is ", values.type_name(), ", expected an object"));
  result.success = true;
  result.values = std::move(values);
  return result;
}

}  // namespace gv
