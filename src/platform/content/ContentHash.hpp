#pragma once

#include <filesystem>
#include <string>

namespace gv {

// A fingerprint of a content folder: a 64-bit FNV-1a hash, as 16 hex digits, of every regular
// file under it (sorted by relative path; each path, size and byte counts), so any edit, added
// or removed file changes it while the folder's own location does not. A replay recorded on one
// content is refused on another by it.
class ContentHash {
 public:
  // `error` names the file that could not be read; the hash is then empty.
  static std::string Of(const std::filesystem::path& dir, std::string& error);
};

}  // namespace gv
