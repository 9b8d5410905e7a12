#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.hpp"

namespace gv {

// What the command line asked for. docs/command-line.md is the contract with testers: flags are
// added there and here together, and never change meaning.
struct CommandLine {
  enum class Mode { Play, Help, Version, Prefs, ValidateContent, Playtest };
  Mode mode = Mode::Play;

  bool headless = false;
  std::optional<double> seconds;  // of the unscaled clock
  std::filesystem::path dataDir;  // empty: the default data directory
  uint32_t seed = 0;
  bool seedGiven = false;
  std::filesystem::path traceFile;
  std::optional<int> level;              // start this level index through the loading panel
  std::optional<int> testOverride;       // show this level index in place of the stored one
  std::string ads = "fill";              // fill, slow or nofill
  std::string analyticsUrl;              // empty: the stored address, if any
  std::filesystem::path contentDir;      // empty: the content of the source tree
  std::filesystem::path scriptFile;
  std::filesystem::path dumpFile;        // written when the run ends
  std::filesystem::path recordFile;      // the run's replay is written here
  std::filesystem::path replayFile;      // play this recorded run back
  bool autoplay = false;                 // the playtest bot plays
  std::optional<int> systemMemoryMB;     // stands in for the machine's memory
  std::optional<int> graphicsMemoryMB;   // and for its graphics memory
  bool testAids = false;                 // the currency buttons and vibration test for testers
  std::optional<DateTime> now;           // the wall clock starts at this local time
  std::optional<int> utcOffsetMinutes;   // the local zone, minutes ahead of UTC
  std::string remoteValuesUrl;           // http or https server of the remote values; empty: none
  bool remoteSdk = true;                 // false: play as a device without the cloud SDK
  bool offline = false;                  // start without the network
  bool reviewFails = false;              // the in-app review service fails
  std::vector<std::string> prefsArgs;  // after `prefs`
  std::vector<std::string> playtestArgs;  // after `playtest`
  // The window (ignored headless).
  int windowWidth = 1280;   // pixels
  int windowHeight = 720;   // pixels
  bool fullscreen = false;
  bool focusPause = true;               // losing focus pauses a level
  bool shadows = true;                  // the sunlight's shadow map
  bool frameCap = true;                 // vsync and the frame-rate target hold the window's frames
  float renderScale = 0;                 // of the window, for the 3D scene; 0: chosen from frame times
  std::filesystem::path screenshotFile;  // PNG of the frame at --seconds, then exit

  // Parses argv; on a mistake returns nothing and fills `error` with what was wrong.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* HelpText();
};

}  // namespace gv
