#pragma once

#include <string_view>

namespace gv {

// A programming error: logs the message (which names the likely mistake) and, in builds
// without NDEBUG, stops the process. Release builds go on with the fallback the caller wrote
// after the check.
void AssertFailed(std::string_view message, const char* file, int line);

}  // namespace gv

#define GV_ASSERT(condition, message)                                   \
  do {                                                                  \
    if (!(condition)) ::gv::AssertFailed((message), __FILE__, __LINE__); \
  } while (false)
