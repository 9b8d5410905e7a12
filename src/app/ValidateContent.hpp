#pragma once

#include <filesystem>
#include <ostream>

namespace gv {

// `gunvale --validate-content [--content DIR]`: loads the whole content catalogue, prints every
// error to `err` (one line each: file, JSON pointer, what was expected) and a summary to `out`.
// Returns the process exit code: 0 when everything loaded, 1 otherwise.
int ValidateContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);

}  // namespace gv
