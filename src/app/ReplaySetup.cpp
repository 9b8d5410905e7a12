/*
 * Carries a run's starting state both ways: RecordHeader gathers it into a header, and the other
 * functions put a header back into the command line, the data directory, the store and the
 * calendar clock. A replay needs its directory chosen before WriteFiles fills it, and its store
 * open before RestoreSave. Failures come back as a false or empty result with the reason in
 * `error`.
 */
#include "app/ReplaySetup.hpp"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "app/CommandLine.hpp"
#include "app/Version.hpp"
#include "platform/core/WallClock.hpp"
#include "platform/device/SystemInfo.hpp"
#include "platform/input/Screen.hpp"
#include "platform/prefs/PrefsStore.hpp"
#include "platform/sdk/AdSettings.hpp"
#include "platform/sdk/ConsentSdk.hpp"
#include "platform/sdk/RemoteConfig.hpp"

namespace gv::ReplaySetup {
namespace {

constexpr uintmax_t kLargestKeptFile = 1 << 20;  // bytes: the answers' files are small

}  // namespace

CommandLine ReplayCommandLine(const CommandLine& given, const ReplayHeader& h) {
  CommandLine run = given;
  run.seed = h.seed;
  run.seedGiven = true;
  run.level = h.level;
  run.testOverride = h.testOverride;
  run.ads = h.ads;
  run.testAids = h.testAids;
  run.focusPause = h.focusPause;
  run.offline = h.offline;
  run.reviewFails = h.reviewFails;
  run.remoteSdk = h.remoteSdk;
  run.remoteValuesUrl = h.remoteValuesUrl;
  run.analyticsUrl.clear();  // a replay sends nothing: its events were sent when it was played
  // These are the sizes the recorded run saw, as RecordHeader asks SystemInfo for them and does
  // not copy its flags.
  run.systemMemoryMB = h.systemMemoryMB;
  run.graphicsMemoryMB = h.graphicsMemoryMB;
  // Calendar flags given for the replay are dropped, because StartCalendar sets the clock from the
  // header.
  run.now.reset();
  run.utcOffsetMinutes.reset();
  run.windowWidth = h.screenWidth;
  run.windowHeight = h.screenHeight;
  return run;
}

std::optional<std::filesystem::path> ReplayDataDirectory(const std::filesystem::path& given, bool& temporary,
                                                         std::string& error) {
  temporary = false;
  std::error_code ec;
  if (!given.empty()) {
    if (std::filesystem::exists(given / PrefsStore::kFileName, ec)) {
      error = "the data directory " + given.string() +
              " holds a save; a replay plays on a save of its own (give a new folder, or none)";
      return std::nullopt;
    }
    return given;
  }
  // mkdtemp makes the folder and writes its name over the X's in place, so the string must be
  // writable and holds the real path afterwards.
  std::string pattern = (std::filesystem::temp_directory_path(ec) / "gunvale-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "a temporary data directory for the replay cannot be made in " +
            std::filesystem::temp_directory_path(ec).string();
    return std::nullopt;
  }
  temporary = true;
  return std::filesystem::path(pattern);
}

// Stops at the first file that fails, leaving the earlier ones written. An ofstream creates no
// folders, so dataDir must exist by now.
bool WriteFiles(const ReplayHeader& header, const std::filesystem::path& dataDir, std::string& error) {
  for (const auto& [name, text] : header.files) {
    std::ofstream out(dataDir / name, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      error = "the replay's " + name + " cannot be written into " + dataDir.string();
      return false;
    }
  }
  return true;
}

// Only sets keys and removes none, so the store should start empty for the save to match the
// recorded one; a failure leaves the keys before it stored.
bool RestoreSave(const ReplayHeader& header, PrefsStore& store, std::string& error) {
  for (const auto& [key, value] : header.save)
    if (!store.Set(key, value)) {
      error = "the replay's saved key " + key + " cannot be stored";
      return false;
    }
  return true;
}

void StartCalendar(const ReplayHeader& header) {
  WallClock::Hold();
  // SetLocal takes local time while the header keeps UTC, so the offset is added in ticks: 3600 s
  // becomes 36,000,000,000 ticks of 100 ns, too many for 32 bits.
  const auto local = DateTime::FromTicks(header.calendarUtcTicks + int64_t{header.utcOffsetSeconds} * DateTime::kTicksPerSecond);
  WallClock::SetLocal(local, header.utcOffsetSeconds);
  WallClock::FollowFrames(true);
}

ReplayHeader RecordHeader(const CommandLine& cl, const std::string& contentHash, const PrefsStore& store,
                          const std::filesystem::path& dataDir, bool windowed) {
  // A clock that was already set is left alone. This comes before the ticks are read below, so the
  // header's start is the time the run counts from.
  if (!WallClock::IsSet()) WallClock::Hold();
  ReplayHeader h;
  h.version = kVersion;
  h.commit = kCommit;
  h.contentHash = contentHash;
  h.seed = cl.seed;
  h.level = cl.level;
  h.testOverride = cl.testOverride;
  h.ads = cl.ads;
  h.testAids = cl.testAids;
  h.focusPause = cl.focusPause;
  h.offline = cl.offline;
  h.reviewFails = cl.reviewFails;
  h.remoteSdk = cl.remoteSdk;
  h.remoteValuesUrl = cl.remoteValuesUrl;
  h.systemMemoryMB = SystemInfo::systemMemorySize();
  h.graphicsMemoryMB = SystemInfo::graphicsMemorySize();
  h.calendarUtcTicks = WallClock::UtcNow().Ticks();
  h.utcOffsetSeconds = WallClock::UtcOffsetSeconds();
  h.screenWidth = Screen::width();
  h.screenHeight = Screen::height();
  h.windowed = windowed;
  h.save = store.Entries();
  for (const char* name : {RemoteConfig::kFileName, ConsentSdk::kFileName, AdSettings::kFileName}) {
    std::error_code ec;
    const auto file = dataDir / name;
    // A missing file or one over 1,048,576 bytes is left out without an error. When the size
    // cannot be read, file_size returns the largest uintmax_t, so that file is skipped too.
    if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) > kLargestKeptFile) continue;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    h.files.emplace_back(name, text.str());
  }
  return h;
}

}  // namespace gv::ReplaySetup
