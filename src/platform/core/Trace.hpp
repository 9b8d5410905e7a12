#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace gv {

// The tester's record of a run (`--trace FILE`): one JSON object a line, each opened with
// `t` (game seconds) and `rt` (unscaled seconds), then the record's own fields in the order
// given. With no file and no sink open, Record() costs one branch.
class Trace {
 public:
  using Fields = nlohmann::ordered_json;

  // False when the file cannot be opened for writing; failure() then says why.
  static bool Open(const std::filesystem::path& file);
  static void Close();
  static bool enabled();
  // Why the trace file could not be opened or written ("the trace file "t.jsonl" cannot be
  // written: No space left on device"), or empty. A write that fails stops the writing: the
  // records after it would leave a hole the reader cannot see. Kept after Close(); Open() clears it.
  static const std::string& failure();

  // `fields` is an object such as {{"kind","pref"},{"key","CashString"},{"value",10}}.
  static void Record(const Fields& fields);

  // Where `t` and `rt` come from; the world installs its clock, tests may install their own.
  using Clock = std::function<void(double& t, double& rt)>;
  static void SetClock(Clock clock);

  // Tests read records as they are made instead of from a file (empty function: none).
  using Sink = std::function<void(const Fields& record)>;
  static void SetSink(Sink sink);
};

}  // namespace gv
