/*
 * Takes an address apart by slicing views of the text, without decoding it. Problem and ForLog
 * share the same helpers, so both agree on where the host begins.
 */
#include "platform/net/HttpAddress.hpp"

#include <algorithm>
#include <cctype>

namespace gv {
namespace {

// The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The length of "http://" or "https://" at the start of `url`, or 0.
size_t SchemeLength(std::string_view url) {
  const std::string head = Lower(url.substr(0, 8));
  if (head.rfind("http://", 0) == 0) return 7;
  if (head.rfind("https://", 0) == 0) return 8;
  return 0;
}

// The authority (user info, host, port) after the scheme.
std::string_view Authority(std::string_view url, size_t schemeLength) {
  const std::string_view rest = url.substr(schemeLength);
  return rest.substr(0, rest.find_first_of("/?#"));
}

// Cuts at the last '@', so a password holding one is dropped whole: "me:a@b@host:80" gives
// "host:80".
std::string_view HostAndPort(std::string_view authority) {
  const size_t at = authority.rfind('@');
  return at == std::string_view::npos ? authority : authority.substr(at + 1);
}

}  // namespace

std::optional<std::string> HttpAddress::Problem(std::string_view url) {
  if (url.empty()) return "the address is empty";
  // Being unsigned, bytes above 0x7f do not compare as below a space.
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return "the address holds a space or a control character";
  const size_t scheme = SchemeLength(url);
  if (scheme == 0) return "only http:// and https:// addresses are used";
  const std::string_view host = HostAndPort(Authority(url, scheme));
  if (host.empty() || host.front() == ':') return "the address names no host";
  return std::nullopt;
}

// After the scheme, "me:pw@Host:80/api?k=1" becomes "Host:80/api". Only the scheme is lowercased.
std::string HttpAddress::ForLog(std::string_view url) {
  const size_t scheme = SchemeLength(url);
  if (scheme == 0) return "(not an http address)";
  const std::string_view authority = Authority(url, scheme);
  std::string_view rest = url.substr(scheme + authority.size());
  rest = rest.substr(0, rest.find_first_of("?#"));
  return Lower(url.substr(0, scheme)) + std::string(HostAndPort(authority)) + std::string(rest);
}

}  // namespace gv
