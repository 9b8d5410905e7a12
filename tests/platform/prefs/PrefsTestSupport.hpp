/*
 * Gives file-based tests a scratch directory, a record of log lines or trace records, and
 * whole-file reads and writes. The three classes work by lifetime: the constructor makes the
 * directory or installs a sink, and the destructor removes it or clears the sink. Each sink holds
 * the address of its capture, so captures can't be copied.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Trace.hpp"

namespace gv::test {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path() / "gunvale-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error_code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Log lines of the test's lifetime; the file log is restored afterwards.
class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { Log::SetSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string All() const {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
  }

  std::vector<std::string> lines;
};

// Trace records of the test's lifetime.
class TraceCapture {
 public:
  TraceCapture() {
    Trace::SetSink([this](const Trace::Fields& record) { records.push_back(record); });
  }
  ~TraceCapture() { Trace::SetSink({}); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<Trace::Fields> records;
};

// A file that can't be opened reads as an empty string, just like an empty file.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier content. The temporary stream closes at the end of the statement, so a
// following read sees the bytes.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace gv::test
