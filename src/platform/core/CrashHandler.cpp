/*
 * Install() prepares ahead of time what the handler will need: the version line in a static
 * buffer, a separate stack and a loaded unwinder. When a fatal signal comes, OnFatalSignal writes
 * the same report to the log file and then to stderr, and raises the signal again under its
 * default action.
 */
#include "platform/core/CrashHandler.hpp"

#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

#include "platform/core/Log.hpp"

namespace gv {
#ifndef GUNVALE_SANITIZED
namespace {

char g_versionLine[256];
size_t g_versionLength = 0;
char g_altStack[64 * 1024];  // a stack overflow still gets its report

void WriteAll(int fd, const char* text, size_t length) {
  // A negative descriptor writes nothing. write() may take fewer bytes than asked, so the loop
  // advances by what went out and gives up on an error.
  while (fd >= 0 && length > 0) {
    const ssize_t n = ::write(fd, text, length);
    if (n <= 0) return;
    text += n;
    length -= static_cast<size_t>(n);
  }
}

void WriteReport(int fd, int signal) {
  const char* name = signal == SIGSEGV ? "SIGSEGV" : signal == SIGBUS ? "SIGBUS" : signal == SIGFPE ? "SIGFPE"
                   : signal == SIGILL ? "SIGILL" : signal == SIGABRT ? "SIGABRT" : "signal";
  // 24 is the length of this literal without its terminator and must change with the text.
  WriteAll(fd, "error: gunvale crashed: ", 24);
  WriteAll(fd, name, std::strlen(name));
  WriteAll(fd, "\n", 1);
  WriteAll(fd, g_versionLine, g_versionLength);
  void* frames[64];
  const int count = ::backtrace(frames, 64);
  ::backtrace_symbols_fd(frames, count, fd);
}

void OnFatalSignal(int signal) {
  WriteReport(Log::FileDescriptor(), signal);
  WriteReport(STDERR_FILENO, signal);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace
#endif

void CrashHandler::Install(const char* versionLine) {
#ifdef GUNVALE_SANITIZED
  (void)versionLine;
#else
  g_versionLength = std::strlen(versionLine);
  // A longer line is cut to 254 bytes, so the newline added below still fits in the 256-byte
  // buffer.
  if (g_versionLength > sizeof(g_versionLine) - 2) g_versionLength = sizeof(g_versionLine) - 2;
  std::memcpy(g_versionLine, versionLine, g_versionLength);
  g_versionLine[g_versionLength++] = '\n';
  // backtrace() loads its unwinder on first use, which allocates: do that now, not in the handler.
  void* warm[1];
  ::backtrace(warm, 1);
  stack_t stack{};
  stack.ss_sp = g_altStack;
  stack.ss_size = sizeof(g_altStack);
  ::sigaltstack(&stack, nullptr);
  struct sigaction action{};
  action.sa_handler = OnFatalSignal;
  // SA_ONSTACK runs the handler on g_altStack; SA_RESETHAND restores the default action on entry,
  // so the same signal cannot enter the handler twice.
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) ::sigaction(s, &action, nullptr);
#endif
}

}  // namespace gv
