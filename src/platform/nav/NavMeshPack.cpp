/*
 * Reads and writes a tile as a header plus a zlib stream. Both readers go through ReadFileHeader,
 * which validates the header and leaves the stream at the first packed byte. Read then compares
 * the geometry hash, unpacks the payload and verifies its checksum, and the status it returns
 * separates an absent file, one cut from other geometry and a damaged one. Write packs in memory
 * first, so a zlib failure touches no file.
 */
#include "platform/nav/NavMeshPack.hpp"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Fnv1a.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr char kMagic[4] = {'G', 'V', 'N', 'Z'};
constexpr uint32_t kVersion = 1;
constexpr uint64_t kMaxTile = 64ull << 20;  // bytes: far above any mesh of ours, a guard against a bad header

// Stored as raw memory, so the fields' order and widths are the format: 4 + 4 + 4 * 8 = 40 bytes.
struct FileHeader {
  char magic[4];
  uint32_t version;
  uint64_t hash;
  uint64_t tileSize;
  uint64_t packedSize;
  uint64_t checksum;
};

uint64_t Checksum(const unsigned char* data, size_t size) { return Fnv1a::Of(data, size); }

// Missing covers any failure to get the file's size; whatever goes wrong after that is Corrupt.
NavMeshPack::Status ReadFileHeader(const std::filesystem::path& file, std::ifstream& in, FileHeader& h,
                                   std::string& error) {
  std::error_code ec;
  const uintmax_t fileSize = std::filesystem::file_size(file, ec);
  if (ec) return error = Cat(file.string(), ": ", ec.message()), NavMeshPack::Status::Missing;
  in.open(file, std::ios::binary);
  if (fileSize < sizeof h || !in.read(reinterpret_cast<char*>(&h), sizeof h)) {
    return error = Cat(file.string(), ": shorter than its header"), NavMeshPack::Status::Corrupt;
  }
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) {
    return error = Cat(file.string(), ": not a packed navigation mesh"), NavMeshPack::Status::Corrupt;
  }
  if (h.version != kVersion) {
    return error = Cat(file.string(), ": version ", h.version, ", expected ", kVersion), NavMeshPack::Status::Corrupt;
  }
  // The packed size can be checked against the file: 300 bytes on disk leave 260 after the header.
  // The tile size cannot be checked before unpacking, so it is only bounded here, before Read
  // allocates that much.
  if (h.packedSize != fileSize - sizeof h || h.tileSize == 0 || h.tileSize > kMaxTile) {
    return error = Cat(file.string(), ": ", h.packedSize, " packed bytes for a tile of ", h.tileSize,
                       " in a file of ", fileSize),
           NavMeshPack::Status::Corrupt;
  }
  return NavMeshPack::Status::Ok;
}

}  // namespace

// Leaves header untouched unless the status is Ok. The payload is not looked at, so Ok does not
// promise that it unpacks.
NavMeshPack::Status NavMeshPack::ReadHeader(const std::filesystem::path& file, Header& header, std::string& error) {
  std::ifstream in;
  FileHeader h{};
  const Status status = ReadFileHeader(file, in, h, error);
  if (status == Status::Ok) header = {h.hash, h.tileSize};
  return status;
}

NavMeshPack::Status NavMeshPack::Read(const std::filesystem::path& file, uint64_t hash,
                                      std::vector<unsigned char>& tile, std::string& error) {
  std::ifstream in;
  FileHeader h{};
  if (const Status status = ReadFileHeader(file, in, h, error); status != Status::Ok) return status;
  // Tested before the payload is read, so a stale file costs no more than its header.
  if (h.hash != hash) return error = Cat(file.string(), ": cut from other geometry"), Status::Stale;
  std::vector<unsigned char> packed(h.packedSize);
  if (!in.read(reinterpret_cast<char*>(packed.data()), static_cast<std::streamsize>(packed.size()))) {
    return error = Cat(file.string(), ": payload unreadable"), Status::Corrupt;
  }
  tile.resize(h.tileSize);
  // Goes in as the room in tile and comes out as the bytes produced. A stream that ends early
  // still returns Z_OK, say with 900 bytes for a stated 1000, hence the second comparison below.
  uLongf unpacked = static_cast<uLongf>(h.tileSize);
  if (uncompress(tile.data(), &unpacked, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
      unpacked != h.tileSize) {
    return error = Cat(file.string(), ": payload does not unpack to ", h.tileSize, " bytes"), Status::Corrupt;
  }
  // The checksum is of the unpacked tile, as in Write. The tile is already filled by now, so its
  // contents count only when the status is Ok.
  if (Checksum(tile.data(), tile.size()) != h.checksum) {
    return error = Cat(file.string(), ": payload checksum does not match"), Status::Corrupt;
  }
  return Status::Ok;
}

bool NavMeshPack::Write(const std::filesystem::path& file, uint64_t hash, const unsigned char* tile, size_t size,
                        std::string& error) {
  // compressBound gives the worst case, so incompressible data fits too. compress2 lowers
  // packedSize to the real length, and only that many bytes are written.
  std::vector<unsigned char> packed(compressBound(static_cast<uLong>(size)));
  uLongf packedSize = static_cast<uLongf>(packed.size());
  if (compress2(packed.data(), &packedSize, tile, static_cast<uLong>(size), Z_BEST_COMPRESSION) != Z_OK) {
    return error = Cat(file.string(), ": the tile could not be packed"), false;
  }
  std::error_code ec;
  // A bare file name has no folder to create; ec then stays clear and the next check passes.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return error = Cat(file.parent_path().string(), ": ", ec.message()), false;
  FileHeader h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.hash = hash;
  h.tileSize = size;
  h.packedSize = packedSize;
  h.checksum = Checksum(tile, size);
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packedSize));
    // Also reports a failed open or earlier write, as stream errors persist. Leaving the block
    // closes the file before the rename.
    if (!out.flush()) return error = Cat(temp.string(), ": write failed"), false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) return error = Cat(file.string(), ": ", ec.message()), false;
  return true;
}

}  // namespace gv
