#pragma once

#include <string>
#include <string_view>

namespace gv::test {

// A table row's description as a test name: "count as text" -> "count_as_text" (a test name
// holds letters, digits and underscores only).
inline std::string CaseName(std::string_view what) {
  std::string name;
  for (const char ch : what) {
    const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
    name += plain ? ch : '_';
  }
  return name;
}

}  // namespace gv::test
