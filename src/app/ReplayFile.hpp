#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/FingerEvent.hpp"
#include "platform/prefs/PrefValue.hpp"
#include "platform/render/WindowEvent.hpp"

namespace gv {

// What a recorded run started from: the binary and content it ran on, and everything outside
// the frames' inputs that changes time or input (the seed, the ads' fill, the level flags, the
// calendar, the machine's memory, the screen), with the save as it stood before the first frame.
struct ReplayHeader {
  std::string version, commit, contentHash;
  uint32_t seed = 0;
  std::optional<int> level, testOverride;
  std::string ads = "fill";
  bool testAids = false;
  bool focusPause = true;
  bool offline = false;      // started without the network
  bool reviewFails = false;  // the review service fails
  bool remoteSdk = true;
  std::string remoteValuesUrl;
  int systemMemoryMB = 0, graphicsMemoryMB = 0;
  int64_t calendarUtcTicks = 0;  // the calendar clock at the start, 100 ns ticks
  int utcOffsetSeconds = 0;
  int screenWidth = 0, screenHeight = 0;  // pixels
  bool windowed = false;                  // recorded in a window: frames on the wall clock
  nlohmann::json startPrefs = nlohmann::json::object();  // a script's prefs, written at the start
  std::vector<std::pair<std::string, PrefValue>> save;    // every stored key before the start
  std::vector<std::pair<std::string, std::string>> files;  // data-directory files the run reads
};

// A key as it reached the desktop's shortcuts.
struct ReplayKey {
  WindowKey key = WindowKey::Other;
  bool down = false;
  bool repeat = false;
};

// A move of the calendar clock made during a frame's update (a script's clock steps).
struct ReplayClockStep {
  std::optional<double> advanceSeconds;
  std::optional<int> utcOffsetMinutes;
};

// One frame: its length and the inputs fed in before it (finger events wait in the touch input's
// queue; keys, focus loss, low memory and the screen act at once), and the clock steps of its
// update. A new kind of input (a game pad's state) is one more member here and one more field in
// the file. `repeat` frames in a row have the same length and no input.
struct ReplayFrame {
  double delta = 0;  // unscaled seconds
  int repeat = 1;
  std::vector<FingerEvent> fingers;
  std::vector<ReplayKey> keys;
  bool focusLost = false;
  bool lowMemory = false;
  std::optional<std::pair<int, int>> screen;  // pixels, when it changed before this frame
  std::vector<ReplayClockStep> clock;

  bool Empty() const {
    return fingers.empty() && keys.empty() && !focusLost && !lowMemory && !screen && clock.empty();
  }
};

// The replay file: the header as its first line, then one JSON object a frame (a run of empty
// frames of one length as one line). Written as the run goes, so a run that is killed still
// leaves every frame before its last second.
class ReplayWriter {
 public:
  bool Open(const std::filesystem::path& file, const ReplayHeader& header, std::string& error);
  void Add(const ReplayFrame& frame);
  // Writes what is pending; false when the file could not be written.
  bool Close(std::string& error);
  bool open() const { return out_.is_open(); }

 private:
  void WritePending();
  std::filesystem::path file_;
  std::ofstream out_;
  std::optional<ReplayFrame> pending_;  // an empty frame whose run may grow
};

struct ReplayFile {
  ReplayHeader header;
  std::vector<ReplayFrame> frames;
  int64_t frameCount() const;

  // Reads a replay; nothing, with `error` naming the file and line, when it is not one.
  static std::optional<ReplayFile> Load(const std::filesystem::path& file, std::string& error);
  // Why this binary and content cannot play the replay; nothing when they can.
  std::optional<std::string> Refusal(const std::string& version, const std::string& commit,
                                     const std::string& contentHash) const;
};

const char* WindowKeyName(WindowKey key);
std::optional<WindowKey> WindowKeyFromName(const std::string& name);

}  // namespace gv
