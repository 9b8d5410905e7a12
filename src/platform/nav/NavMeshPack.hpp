#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gv {

// A navigation mesh shipped with the content: one file per mesh, named by what it is for, holding
// the hash of the geometry it was cut from and the Detour tile packed with zlib (a tile of about
// 140 kB packs to about 35 kB). The hash in the header tells a stale file from a current one
// without building anything. Layout (little-endian), then the zlib stream:
//   "GVNZ", u32 version, u64 geometry hash, u64 tile bytes, u64 packed bytes, u64 FNV-1a of the tile
class NavMeshPack {
 public:
  enum class Status { Ok, Missing, Stale, Corrupt };

  struct Header {
    uint64_t hash = 0;
    uint64_t tileSize = 0;
  };

  // Reads only the header: Missing, Corrupt (not such a file) or Ok with `header` filled.
  static Status ReadHeader(const std::filesystem::path& file, Header& header, std::string& error);
  // The tile of `file` when it was cut from geometry `hash`: Ok with `tile`, else the reason with
  // `error` naming the file.
  static Status Read(const std::filesystem::path& file, uint64_t hash, std::vector<unsigned char>& tile,
                     std::string& error);
  // Writes through a temporary file and a rename.
  static bool Write(const std::filesystem::path& file, uint64_t hash, const unsigned char* tile, size_t size,
                    std::string& error);
};

}  // namespace gv
