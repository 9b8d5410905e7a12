#include "platform/sdk/SdkSettings.hpp"

#include "platform/sdk/AnalyticsLog.hpp"

namespace gv {
namespace {

std::filesystem::path& DataDir() {
  static std::filesystem::path dir;
  return dir;
}

}  // namespace

void SdkSettings::SetDataDirectory(const std::filesystem::path& dir) {
  if (dir == DataDir()) return;
  DataDir() = dir;
  // The next line goes to the new folder, never to the file of the old one.
  AnalyticsLog::Close();
}

const std::filesystem::path& SdkSettings::dataDirectory() { return DataDir(); }

}  // namespace gv
