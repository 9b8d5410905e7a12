#pragma once

namespace gv {
// Filled in at configure time: the release number and the commit the binary was built from.
extern const char* const kVersion;
extern const char* const kCommit;
}  // namespace gv
