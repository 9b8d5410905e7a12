#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/ReplayFile.hpp"

namespace gv {

struct CommandLine;
class PrefsStore;

// The steps of a run that `--record` and `--replay` add, in the order the run takes them.
namespace ReplaySetup {

// The command line the replay plays with: the recorded run's seed, level flags, ads, calendar,
// memory and screen in place of the given ones; the output flags (trace, dump, seconds, window or
// headless) stay as given.
CommandLine ReplayCommandLine(const CommandLine& given, const ReplayHeader& header);

// The data directory a replay plays in: the given one only when it holds no save yet (a replay
// never overwrites a player's progress), else a fresh temporary folder (`temporary` set).
std::optional<std::filesystem::path> ReplayDataDirectory(const std::filesystem::path& given, bool& temporary,
                                                         std::string& error);

// The data-directory files the game reads (remote values, consent answers) written back as recorded.
bool WriteFiles(const ReplayHeader& header, const std::filesystem::path& dataDir, std::string& error);
// The save as it stood when the recorded run started.
bool RestoreSave(const ReplayHeader& header, PrefsStore& store, std::string& error);
// The calendar clock held at the recorded start, following the frames from there.
void StartCalendar(const ReplayHeader& header);

// The header of a recording: what the run starts from, read once the save is open and the
// calendar, memory and screen are set. The calendar is held from here, so the recorded run and its
// replays count the same days on the frames' clock even in a window.
ReplayHeader RecordHeader(const CommandLine& cl, const std::string& contentHash, const PrefsStore& store,
                          const std::filesystem::path& dataDir, bool windowed);

}  // namespace ReplaySetup
}  // namespace gv
