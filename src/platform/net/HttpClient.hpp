#pragma once

#include <string>

namespace gv {

// What one HTTP exchange gave: the status of the answer (0 when none came: no connection, a
// timeout, a refused address) with its body, or the transport's reason when there was no answer.
struct HttpResponse {
  long status = 0;
  std::string body;
  std::string error;  // empty when an answer came

  bool ok() const { return status >= 200 && status < 300; }
};

// Blocking HTTP over libcurl, for background threads and start-up fetches; never call it from the
// frame loop. Only http and https addresses are followed, redirects are not, and every call has a
// timeout for the whole exchange. Safe to call from several threads at once.
class HttpClient {
 public:
  static HttpResponse Get(const std::string& url, double timeoutSeconds);
  // POSTs `body` with "Content-Type: application/json".
  static HttpResponse PostJson(const std::string& url, const std::string& body, double timeoutSeconds);
};

}  // namespace gv
