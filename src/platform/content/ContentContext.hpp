#pragma once

#include <string>

#include "platform/content/ContentError.hpp"

namespace gv {

// The file being read and the errors found in it so far. Readers report into it and go on, so
// one load lists every mistake of the file, not only the first.
class ContentContext {
 public:
  // `file` is the name errors show: the path as the caller gave it.
  explicit ContentContext(std::string file) : file_(std::move(file)) {}

  const std::string& file() const { return file_; }
  bool failed() const { return !errors_.empty(); }
  const ContentErrors& errors() const { return errors_; }
  ContentErrors TakeErrors() { return std::move(errors_); }

  // After kMaxErrors one last line says that more were left out: a file of ten thousand
  // wrong entries stays a readable report.
  void Report(std::string pointer, std::string message);

  static constexpr size_t kMaxErrors = 200;

 private:
  std::string file_;
  ContentErrors errors_;
  size_t dropped_ = 0;
};

}  // namespace gv
