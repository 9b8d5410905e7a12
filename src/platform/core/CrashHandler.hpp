#pragma once

namespace gv {

// On a fatal signal, writes "crashed", the build's version and a backtrace to the log file (and
// stderr) with async-signal-safe calls only, then lets the signal end the process as it would
// have. Builds with sanitizers leave the signals to the sanitizers' own reports.
class CrashHandler {
 public:
  // `versionLine` is copied once here; the handler itself allocates nothing.
  static void Install(const char* versionLine);
};

}  // namespace gv
