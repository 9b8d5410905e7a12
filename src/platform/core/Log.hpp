#pragma once

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace gv {

// The platform log. Every line goes to `gunvale.log` in the data directory once Open() has run
// (the previous run's file is kept as `gunvale.log.1`); warnings and errors also go to stderr.
// Game code logs services that fail, content that was refused and inert calls; nothing here
// is shown to the player.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  // Starts writing to DIR/gunvale.log, keeping the previous file as gunvale.log.1.
  // Returns false (and keeps logging to stderr only) when the file cannot be created.
  static bool Open(const std::filesystem::path& dataDir);
  static void Close();

  static void Write(Level level, std::string_view message);
  static void Info(std::string_view message) { Write(Level::Info, message); }
  static void Warning(std::string_view message) { Write(Level::Warning, message); }
  static void Error(std::string_view message) { Write(Level::Error, message); }
  // A line for the log file (or the test sink) only, never copied to stderr: for a message the
  // caller prints on stderr itself.
  static void Record(Level level, std::string_view message);

  // Logs a message only the first time its key is seen in this process: inert calls into
  // parts of the game that are not built yet say so once, not every frame.
  static void Once(std::string_view key, std::string_view message);

  // Tests capture the lines instead of writing them; an empty function restores the file.
  using Sink = std::function<void(Level, std::string_view)>;
  static void SetSink(Sink sink);
  // Copies of warnings and errors on stderr are on by default; the test main turns them off.
  static void SetEchoToStderr(bool echo);

  // The descriptor of the open log file, or -1: the crash handler writes to it directly.
  static int FileDescriptor();
};

// Builds a message from pieces: Cat("moved ", path, " aside") (anything a stream can print).
template <class... Parts>
std::string Cat(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace gv
