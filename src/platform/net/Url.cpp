/*
 * Splits web addresses by plain text search, without a full parse or any decoding. Both public
 * methods take the scheme's length first, then end the authority at the first slash, question mark
 * or hash, and drop user details up to its last '@'.
 */
#include "platform/net/Url.hpp"

#include <algorithm>
#include <cctype>

namespace gv {
namespace {

// Only `text` is lowered, so `prefix` must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

size_t SchemeLength(std::string_view url) {
  if (StartsWithNoCase(url, "https://")) return 8;
  if (StartsWithNoCase(url, "http://")) return 7;
  return 0;
}

}  // namespace

bool Url::IsHttp(std::string_view url) {
  const size_t scheme = SchemeLength(url);
  if (scheme == 0) return false;
  if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
    return false;
  const std::string_view rest = url.substr(scheme);
  const size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  return !authority.empty() && authority.front() != ':';
}

std::string Url::ForLog(std::string_view url) {
  const size_t scheme = SchemeLength(url);
  if (scheme == 0) return "(not an http or https address)";
  std::string out(url.substr(0, scheme));
  std::string_view rest = url.substr(scheme);
  const size_t hostEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, hostEnd);
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
    out += "...@";
    authority = authority.substr(at + 1);
  }
  out += authority;
  if (hostEnd == std::string_view::npos) return out;
  rest = rest.substr(hostEnd);
  const size_t pathEnd = rest.find_first_of("?#");
  out += rest.substr(0, pathEnd);
  // Whichever mark comes first hides all that follows: "/a?k=1#x" ends as "/a?...", "/a#x?y" as
  // "/a#...".
  if (pathEnd != std::string_view::npos) out += rest[pathEnd] == '?' ? "?..." : "#...";
  return out;
}

}  // namespace gv
