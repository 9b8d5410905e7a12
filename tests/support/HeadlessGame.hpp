#pragma once

#include <filesystem>
#include <memory>

#include "platform/prefs/Prefs.hpp"

namespace gv {

// What a headless game process sets up before its first scene, for the benchmarks that play the
// game in process: a save in memory, a silent log, clips without synthesis, the shipped content
// and the services writing into a data directory under the system's temporary folder. The save
// goes with it.
struct HeadlessGame {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "gunvale-bench";
  HeadlessGame();
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;
};

}  // namespace gv
