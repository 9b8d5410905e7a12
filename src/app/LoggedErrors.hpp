#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace gv {

// While it lives, every line written to `err` also goes to the session log (gunvale.log) as an
// error: a run that stops at its start leaves its reason in the log, not only on stderr, which a
// player who started the game from a desktop never sees. The stream's own output is unchanged.
class LoggedErrors : private std::streambuf {
 public:
  explicit LoggedErrors(std::ostream& err);
  ~LoggedErrors() override;  // logs an unfinished last line and gives `err` its buffer back

  LoggedErrors(const LoggedErrors&) = delete;
  LoggedErrors& operator=(const LoggedErrors&) = delete;

 private:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;
  void LogLine();

  std::ostream& err_;
  std::streambuf* target_;
  std::string line_;
};

}  // namespace gv
