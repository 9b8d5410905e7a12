#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gv {

// Checks on a configured server address before anything is sent to it.
class HttpAddress {
 public:
  // Nothing when `url` is a usable http or https address (a scheme, a host, no spaces or control
  // characters); otherwise what is wrong with it, without the address's user name or password.
  static std::optional<std::string> Problem(std::string_view url);
  static bool IsHttp(std::string_view url) { return !Problem(url).has_value(); }
  // The address as it may be written to a log: scheme, host, port and path, without a user name,
  // password, query or fragment (which may carry keys).
  static std::string ForLog(std::string_view url);
};

}  // namespace gv
