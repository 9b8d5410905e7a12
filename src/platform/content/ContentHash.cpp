/*
 * Walks the folder, sorts the relative paths, then mixes each file's name, bytes and length into
 * one running FNV-1a state. A failed walk or an unopenable file sets `error` and returns an empty
 * string instead of a partial hash.
 */
#include "platform/content/ContentHash.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/core/Fnv1a.hpp"

namespace gv {
std::string ContentHash::Of(const std::filesystem::path& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> files;
  const auto options = fs::directory_options::follow_directory_symlink;
  for (auto it = fs::recursive_directory_iterator(dir, options, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), dir, ec).generic_string());
  if (ec) {
    error = "the content folder " + dir.string() + " cannot be read: " + ec.message();
    return {};
  }
  // Directory order is unspecified, so without the sort equal folders could hash differently.
  std::sort(files.begin(), files.end());
  uint64_t h = Fnv1a::kOffsetBasis;
  std::vector<char> buffer(1 << 16);
  for (const std::string& name : files) {
    std::ifstream in(dir / name, std::ios::binary);
    if (!in) {
      error = "the content file " + (dir / name).string() + " cannot be read";
      return {};
    }
    Fnv1a::Mix(h, name.c_str(), name.size() + 1);  // the terminator keeps "ab"+"c" apart from "a"+"bc"
    uint64_t size = 0;
    // The last, short read fails but still delivers bytes: 70000 bytes come as 65536, then 4464,
    // and a count of 0 ends the loop.
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
      Fnv1a::Mix(h, buffer.data(), static_cast<size_t>(in.gcount()));
      size += static_cast<uint64_t>(in.gcount());
    }
    Fnv1a::Mix(h, reinterpret_cast<const char*>(&size), sizeof size);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace gv
