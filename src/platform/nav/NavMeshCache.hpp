#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gv {

// Built navigation meshes on disk, one file per geometry hash. A file is trusted only when its
// header (magic, version, hash, payload size) and the checksum of its payload all match.
class NavMeshCache {
 public:
  static std::filesystem::path FileFor(const std::filesystem::path& dir, uint64_t hash);
  // The payload of the file for `hash`; false with `error` naming the file and why otherwise.
  static bool Read(const std::filesystem::path& dir, uint64_t hash, std::vector<unsigned char>& data,
                   std::string& error);
  // Writes through a temporary file and a rename, so a crash leaves no half-written mesh.
  static bool Write(const std::filesystem::path& dir, uint64_t hash, const unsigned char* data, size_t size,
                    std::string& error);
};

}  // namespace gv
