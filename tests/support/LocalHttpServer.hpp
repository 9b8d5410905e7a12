#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gv::test {

// A tiny HTTP/1.1 server on 127.0.0.1 (a port the system picks) for tests and benchmarks: it
// answers each request, one connection at a time, with the next status queued by the test (200
// once the queue is empty) and keeps the bodies of the requests it received.
class LocalHttpServer {
 public:
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string url() const;  // http://127.0.0.1:PORT/events
  uint16_t port() const { return port_; }

  void QueueStatus(int status);
  std::vector<std::string> bodies() const;
  size_t requests() const;
  // Waits up to `seconds` of real time for at least `count` requests.
  bool WaitForRequests(size_t count, double seconds) const;

 private:
  void Serve();
  void Answer(int client);

  int listener_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::deque<int> statuses_;
  std::vector<std::string> bodies_;
};

}  // namespace gv::test
