#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/content/ContentContext.hpp"

namespace gv {

// Turning bytes into a JSON document, for content files. Nothing here throws: a file that
// cannot be read or parsed is reported into the context and gives no value.
struct JsonText {
  // Content files are small hand-checked data; anything larger is a mistake (a wrong file
  // picked up), refused before it is read.
  static constexpr std::uintmax_t kMaxFileBytes = 8u << 20;
  // Deeper nesting than any content file needs is refused before parsing, so no later walk
  // over the document (a copy, a comparison, a dump) can run out of stack on it.
  static constexpr int kMaxDepth = 64;

  static std::optional<std::string> ReadFile(const std::filesystem::path& path, ContentContext& context);

  // Strict JSON: no comments, no trailing content. A key given twice in one object is an
  // error, because the parser would keep only the last value without a word.
  static std::optional<nlohmann::json> Parse(std::string_view text, ContentContext& context);
};

}  // namespace gv
