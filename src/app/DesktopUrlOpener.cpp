/*
 * Checks an address and hands it to an opener program run as a child process. Open first reaps
 * finished children, then validates, spawns and records the new pid; the destructor reaps once
 * more. Neither waits for a child that is still running.
 */
#include "app/DesktopUrlOpener.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/core/Log.hpp"

extern char** environ;

namespace gv {
namespace {

// Only text is lowered, so prefix has to be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program_(std::move(program)) {}

// Children still running (a browser the opener became) are left to run on; the finished ones go.
DesktopUrlOpener::~DesktopUrlOpener() { ReapFinished(); }

bool DesktopUrlOpener::IsWebAddress(const std::string& url) {
  size_t rest = 0;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (url.size() <= rest || url[rest] == '/') return false;  // no host
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool DesktopUrlOpener::Open(const std::string& url) {
  ReapFinished();
  if (!IsWebAddress(url)) {
    Log::Warning(Cat("Device: not opening \"", url, "\": only an http:// or https:// address is opened"));
    return false;
  }
  std::string program = program_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno, which is why strerror gets failed below.
  const int failed = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    Log::Warning(Cat("Device: ", program_, " could not be started to open ", url, " (", std::strerror(failed), ")"));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopUrlOpener::ReapFinished() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    // WNOHANG makes waitpid return 0 at once for a child still running, which keeps its pid in the
    // list.
    return waitpid(pid, &status, WNOHANG) != 0;  // finished, or not ours to wait for any more
  });
}

}  // namespace gv
