/*
 * Finds the program's folder through Linux's /proc/self/exe link; any error gives an empty path.
 */
#include "platform/core/ProgramLocation.hpp"

namespace gv {

std::filesystem::path ProgramLocation::Directory() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return self.parent_path();
}

}  // namespace gv
