/*
 * Builds the readable form of a content error and the JSON pointers that go into it. A pointer
 * grows from its parent by one step at a time, a key or an index, so nested readers can pass
 * theirs down.
 */
#include "platform/content/ContentError.hpp"

#include <cstdio>

namespace gv {
namespace {

// Counted in bytes of the raw key, before escaping, so the shown text can be longer.
constexpr size_t kMaxShownKeyBytes = 64;

}  // namespace

std::string ContentError::ToString() const {
  std::string line = file;
  line += ": ";
  line += pointer.empty() ? "/" : pointer;
  line += ": ";
  line += message;
  return line;
}

std::string PointerToKey(std::string_view parent, std::string_view key) {
  std::string out(parent);
  out += '/';
  size_t shown = 0;
  for (char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    // Cut only before the first byte of a character, never inside one.
    if (shown >= kMaxShownKeyBytes && (byte & 0xC0) != 0x80) {
      out += "...";
      break;
    }
    ++shown;
    // Under "/a", the key "b/c" gives "/a/b~1c".
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else if (byte < 0x20 || byte == 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

std::string PointerToIndex(std::string_view parent, size_t index) {
  std::string out(parent);
  out += '/';
  out += std::to_string(index);
  return out;
}

}  // namespace gv
