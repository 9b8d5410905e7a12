#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace gv {

// Opens web addresses in the desktop's browser, as the device's address opener of a windowed
// run: the desktop's opener program (`xdg-open`) is started with the address as its one
// argument, never through a shell, and the game does not wait for it. Only an http:// or
// https:// address is handed over; anything else (another scheme, a space or a control
// character in it) is refused with a log line.
class DesktopUrlOpener {
 public:
  explicit DesktopUrlOpener(std::string program = "xdg-open");
  ~DesktopUrlOpener();
  DesktopUrlOpener(const DesktopUrlOpener&) = delete;
  DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

  static bool IsWebAddress(const std::string& url);
  // False, with a log line, when the address is refused or the program could not be started.
  bool Open(const std::string& url);

 private:
  void ReapFinished();

  std::string program_;
  std::vector<pid_t> children_;  // started and not yet reaped
};

}  // namespace gv
