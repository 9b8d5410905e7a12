#include "app/LoggedErrors.hpp"

#include "platform/core/Log.hpp"

namespace gv {

LoggedErrors::LoggedErrors(std::ostream& err) : err_(err), target_(err.rdbuf(this)) {}

LoggedErrors::~LoggedErrors() {
  if (!line_.empty()) LogLine();
  err_.rdbuf(target_);
}

LoggedErrors::int_type LoggedErrors::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  const char ch = traits_type::to_char_type(c);
  xsputn(&ch, 1);
  return c;
}

std::streamsize LoggedErrors::xsputn(const char* text, std::streamsize count) {
  for (std::streamsize i = 0; i < count; ++i) {
    if (text[i] == '\n') {
      LogLine();
    } else {
      line_ += text[i];
    }
  }
  return target_ ? target_->sputn(text, count) : count;
}

int LoggedErrors::sync() { return target_ ? target_->pubsync() : 0; }

void LoggedErrors::LogLine() {
  // The stream already shows the line on stderr: the log copy is not echoed a second time.
  Log::Record(Log::Level::Error, line_);
  line_.clear();
}

}  // namespace gv
