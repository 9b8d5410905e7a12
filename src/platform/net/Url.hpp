#pragma once

#include <string>
#include <string_view>

namespace gv {

// Checks and log forms of the web addresses a maker configures (the remote-values server ...).
class Url {
 public:
  // True for an address the HTTP client may be given: "http://" or "https://" (any case) followed
  // by a host, with no control character or space anywhere in it.
  static bool IsHttp(std::string_view url);
  // The address as it may be written to a log or a trace: scheme, host, port and path. A user name
  // and password, the query and the fragment (where tokens and keys travel) are left out and
  // replaced by "..." so that a reader sees something was there.
  static std::string ForLog(std::string_view url);
};

}  // namespace gv
