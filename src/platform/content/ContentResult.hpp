#pragma once

#include <optional>
#include <utility>

#include "platform/content/ContentError.hpp"

namespace gv {

// What a content load gives: the complete value, or every error found and no value. A file is
// never half-used, so there is no value with errors beside it.
template <class T>
struct ContentResult {
  std::optional<T> value;
  ContentErrors errors;

  bool ok() const { return value.has_value(); }
  explicit operator bool() const { return ok(); }

  static ContentResult Success(T v) {
    ContentResult r;
    r.value = std::move(v);
    return r;
  }
  static ContentResult Failure(ContentErrors e) {
    ContentResult r;
    r.errors = std::move(e);
    return r;
  }
};

}  // namespace gv
