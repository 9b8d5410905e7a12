/*
 * Writes log lines to a file and to stderr, or hands them to a sink instead, from one state shared
 * by the whole process. Write, Record and Once all end in WriteLine, which holds the mutex while
 * it delivers a line, so lines from several threads do not mix.
 */
#include "platform/core/Log.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <set>

namespace gv {
namespace {

struct LogState {
  std::mutex mutex;
  int fd = -1;
  bool echo = true;
  Log::Sink sink;
  std::set<std::string, std::less<>> onceKeys;
};

// Built on first use, so logging also works during the static initialization of other files.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return "info";
    case Log::Level::Warning: return "warning";
    case Log::Level::Error: return "error";
  }
  return "?";
}

}  // namespace

bool Log::Open(const std::filesystem::path& dataDir) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
  const auto path = dataDir / "gunvale.log";
  std::error_code ec;
  // The rename replaces an older gunvale.log.1, so at most one earlier log is kept.
  if (std::filesystem::exists(path, ec)) std::filesystem::rename(path, dataDir / "gunvale.log.1", ec);
  // O_NOFOLLOW: a symbolic link in place of the log is refused, never truncated through.
  s.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
  return s.fd >= 0;
}

void Log::Close() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
}

namespace {

void WriteLine(Log::Level level, std::string_view message, bool mayEcho) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.sink) {
    // The sink runs with the mutex held, so it must not log or call the setters itself.
    s.sink(level, message);
    return;
  }
  std::string line = Cat(LevelName(level), ": ", message, "\n");
  if (s.fd >= 0) {
    // A short write of a log line is not worth more than one retry-free attempt.
    [[maybe_unused]] auto written = ::write(s.fd, line.data(), line.size());
  }
  if (mayEcho && s.echo && level != Log::Level::Info) std::fputs(line.c_str(), stderr);
}

}  // namespace

void Log::Write(Level level, std::string_view message) { WriteLine(level, message, true); }
void Log::Record(Level level, std::string_view message) { WriteLine(level, message, false); }

void Log::Once(std::string_view key, std::string_view message) {
  {
    // The block releases the mutex before Info, which locks it again; std::mutex is not recursive.
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.onceKeys.emplace(key).second) return;
  }
  Info(message);
}

void Log::SetSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void Log::SetEchoToStderr(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

// Takes no lock, so a signal handler cannot block here on a mutex its interrupted thread holds.
int Log::FileDescriptor() { return State().fd; }

}  // namespace gv
