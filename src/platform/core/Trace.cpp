/*
 * Writes trace records to a file, a sink or both, from one state shared by the whole process.
 * Record() stamps the times from the installed clock, copies the caller's fields after them, then
 * hands the result to the sink before the file.
 */
#include "platform/core/Trace.hpp"

#include <cmath>
#include <cstdio>

namespace gv {
namespace {

struct TraceState {
  std::FILE* file = nullptr;
  Trace::Clock clock;
  Trace::Sink sink;
};

TraceState& State() {
  static TraceState state;
  return state;
}

// Microsecond precision keeps lines short and identical between runs of the same inputs.
double Rounded(double seconds) { return std::round(seconds * 1e6) / 1e6; }

}  // namespace

bool Trace::Open(const std::filesystem::path& file) {
  // Opening again closes the earlier file first, so its handle is not leaked.
  Close();
  State().file = std::fopen(file.c_str(), "w");
  return State().file != nullptr;
}

void Trace::Close() {
  TraceState& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

bool Trace::enabled() { return State().file != nullptr || static_cast<bool>(State().sink); }

void Trace::Record(const Fields& fields) {
  TraceState& s = State();
  if (!s.file && !s.sink) return;
  double t = 0, rt = 0;
  // Without a clock both times are recorded as 0.
  if (s.clock) s.clock(t, rt);
  Fields record;
  record["t"] = Rounded(t);
  record["rt"] = Rounded(rt);
  for (const auto& [key, value] : fields.items()) record[key] = value;
  if (s.sink) s.sink(record);
  if (s.file) {
    // Invalid UTF-8 in a value is replaced; the default handler would throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::fputs(line.c_str(), s.file);
    std::fputc('\n', s.file);
    // Flushed per line, so a crash keeps the records made before it.
    std::fflush(s.file);
  }
}

void Trace::SetClock(Clock clock) { State().clock = std::move(clock); }
void Trace::SetSink(Sink sink) { State().sink = std::move(sink); }

}  // namespace gv
