/*
 * Runs one blocking libcurl exchange per call. Get and PostJson both go through Exchange, where a
 * null body pointer means GET. Each exchange has its own handle, freed on every return path, and
 * transport failures come back as error text in the response.
 */
#include "platform/net/HttpClient.hpp"

#include <curl/curl.h>

#include <cmath>
#include <memory>
#include <mutex>

namespace gv {
namespace {

// libcurl's global set-up is not thread-safe: done once, before the first exchange.
void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called for each piece of the body as it arrives; a return below the given byte count makes
// libcurl abort.
size_t Append(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

HttpResponse Exchange(const std::string& url, const std::string* postBody, double timeoutSeconds) {
  InitOnce();
  HttpResponse response;
  std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
  if (!curl) {
    response.error = "the HTTP client could not start";
    return response;
  }
  CURL* c = curl.get();
  // Rounded up and at least 1 ms, since libcurl takes 0 as no time limit: 0 s gives 1, 1.2345 s
  // gives 1235.
  const long timeoutMs = static_cast<long>(std::ceil(std::max(0.001, timeoutSeconds) * 1000));
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // timeouts without signals: safe off the main thread
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
  std::unique_ptr<curl_slist, ListDeleter> headers;
  if (postBody) {
    headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    // libcurl does not copy the body, so it must outlive the perform below; the explicit size lets
    // it contain zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
  }
  const CURLcode code = curl_easy_perform(c);
  if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
    // A transfer that broke off midway may already have appended part of a body.
    response.body.clear();
    return response;
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace

HttpResponse HttpClient::Get(const std::string& url, double timeoutSeconds) {
  return Exchange(url, nullptr, timeoutSeconds);
}

HttpResponse HttpClient::PostJson(const std::string& url, const std::string& body, double timeoutSeconds) {
  return Exchange(url, &body, timeoutSeconds);
}

}  // namespace gv
