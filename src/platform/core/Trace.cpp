#include "platform/core/Trace.hpp"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/core/Log.hpp"

namespace gv {
namespace {

struct TraceState {
  std::FILE* file = nullptr;
  std::filesystem::path path;
  std::string failure;
  Trace::Clock clock;
  Trace::Sink sink;
};

TraceState& State() {
  static TraceState state;
  return state;
}

// Microsecond precision keeps lines short and identical between runs of the same inputs.
double Rounded(double seconds) { return std::round(seconds * 1e6) / 1e6; }

// Ends the writing with the reason, from errno as the failed call left it.
void Fail(TraceState& s) {
  const int cause = errno;
  s.failure = Cat("the trace file ", s.path, " cannot be written: ",
                  cause != 0 ? std::strerror(cause) : "the write failed");
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

}  // namespace

bool Trace::Open(const std::filesystem::path& file) {
  Close();
  TraceState& s = State();
  s.path = file;
  s.failure.clear();
  errno = 0;
  s.file = std::fopen(file.c_str(), "w");
  if (!s.file) Fail(s);
  return s.file != nullptr;
}

void Trace::Close() {
  TraceState& s = State();
  if (!s.file) return;
  errno = 0;
  // Every record was flushed as it was made, but the device has the last word.
  if (std::fclose(s.file) != 0) {
    s.file = nullptr;
    Fail(s);
  }
  s.file = nullptr;
}

const std::string& Trace::failure() { return State().failure; }

bool Trace::enabled() { return State().file != nullptr || static_cast<bool>(State().sink); }

void Trace::Record(const Fields& fields) {
  TraceState& s = State();
  if (!s.file && !s.sink) return;
  double t = 0, rt = 0;
  if (s.clock) s.clock(t, rt);
  Fields record;
  record["t"] = Rounded(t);
  record["rt"] = Rounded(rt);
  for (const auto& [key, value] : fields.items()) record[key] = value;
  if (s.sink) s.sink(record);
  if (s.file) {
    const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    errno = 0;
    if (std::fputs(line.c_str(), s.file) < 0 || std::fputc('\n', s.file) == EOF || std::fflush(s.file) != 0)
      Fail(s);
  }
}

void Trace::SetClock(Clock clock) { State().clock = std::move(clock); }
void Trace::SetSink(Sink sink) { State().sink = std::move(sink); }

}  // namespace gv
