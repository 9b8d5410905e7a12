/*
 * Plays the remote end of an HTTP exchange from one background thread on the loopback address. The
 * constructor opens the listener, learns its port and starts the thread; Serve accepts connections
 * in turn, and Answer reads one request, records its body and replies. The test's threads and the
 * server's share the queued statuses and the recorded bodies under one mutex. On destruction the
 * listener is shut down first, then the thread is joined, and only then is the socket closed.
 */
#include "support/LocalHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>

namespace gv::test {
namespace {

// The value of the Content-Length header in `head`, or 0.
size_t ContentLength(const std::string& head) {
  // Header names ignore case, so the search runs on a lowered copy. Lowering keeps the length, so
  // the offset also fits the original: the number starts 17 characters on, 2 for the line break
  // and 15 for the name with its colon. The conversion skips leading spaces.
  std::string lower = head;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t at = lower.find("\r\ncontent-length:");
  if (at == std::string::npos) return 0;
  return static_cast<size_t>(std::strtoull(head.c_str() + at + 17, nullptr, 10));
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener_, 16);
  // The port was left to the system, so it is known only after binding and is read back here.
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
  ::close(listener_);
}

std::string LocalHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }

void LocalHttpServer::QueueStatus(int status) {
  std::lock_guard lock(mutex_);
  statuses_.push_back(status);
}

std::vector<std::string> LocalHttpServer::bodies() const {
  std::lock_guard lock(mutex_);
  return bodies_;
}

size_t LocalHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return bodies_.size();
}

bool LocalHttpServer::WaitForRequests(size_t count, double seconds) const {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The lock is taken and released inside each call, never held while sleeping, so the server can
  // record requests in between.
  while (requests() < count) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

void LocalHttpServer::Serve() {
  while (true) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;  // the listener was shut down
    Answer(client);
    ::close(client);
  }
}

void LocalHttpServer::Answer(int client) {
  std::string data;
  char buffer[8192];
  size_t headEnd = std::string::npos;
  while (true) {
    pollfd ready{client, POLLIN, 0};
    // A client silent for 5 s is dropped unrecorded and unanswered; otherwise it would hold the
    // thread, and the destructor's join with it.
    if (::poll(&ready, 1, 5000) <= 0) return;
    const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    data.append(buffer, static_cast<size_t>(got));
    if (headEnd == std::string::npos) {
      // Searches all the data so far, because the blank line may be split between two reads.
      headEnd = data.find("\r\n\r\n");
      // A client that asks first whether to send its body is told to go on.
      if (headEnd != std::string::npos && ContentLength(data.substr(0, headEnd + 2)) > 0 &&
          data.find("100-continue") < headEnd) {
        const char* goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        ::send(client, goOn, std::strlen(goOn), MSG_NOSIGNAL);
      }
    }
    // The body starts 4 bytes after headEnd, past the blank line. With headEnd at 100 and a
    // Content-Length of 20, reading stops once 124 bytes are in.
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + ContentLength(data.substr(0, headEnd + 2)))
      break;
  }
  int status = 200;
  {
    // Recorded before the answer goes out, so a client that has its reply can count on the body
    // being listed.
    std::lock_guard lock(mutex_);
    bodies_.push_back(data.substr(headEnd + 4));
    if (!statuses_.empty()) {
      status = statuses_.front();
      statuses_.pop_front();
    }
  }
  const std::string answer = "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
}

}  // namespace gv::test
