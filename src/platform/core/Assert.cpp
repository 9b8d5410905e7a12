/*
 * Logs the failed check with its file and line first, so the record is written before abort() can
 * end the process.
 */
#include "platform/core/Assert.hpp"

#include <cstdlib>

#include "platform/core/Log.hpp"

namespace gv {

void AssertFailed(std::string_view message, const char* file, int line) {
  Log::Error(Cat("programming error at ", file, ":", line, ": ", message));
#ifndef NDEBUG
  std::abort();
#endif
}

}  // namespace gv
