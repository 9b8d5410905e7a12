/*
 * Keeps each built tile in its own file as a fixed header followed by the raw payload. Reading
 * goes from cheap checks to costly ones: the file's size, the header fields, then a checksum over
 * the whole payload. Writing fills the same header, so a change to the layout needs a new kVersion
 * for older files to be turned down.
 */
#include "platform/nav/NavMeshCache.hpp"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Fnv1a.hpp"
#include "platform/core/Log.hpp"

namespace gv {
namespace {

constexpr char kMagic[4] = {'G', 'V', 'N', 'M'};
constexpr uint32_t kVersion = 1;

// Copied to and from disk as raw memory, so the order and width of the fields are the file format.
struct Header {
  char magic[4];
  uint32_t version;
  uint64_t hash;
  uint64_t size;      // payload bytes
  uint64_t checksum;  // FNV-1a of the payload
};

uint64_t Checksum(const unsigned char* data, size_t size) { return Fnv1a::Of(data, size); }

// Returns an empty string when the header fits. The caller must have made sure that fileSize is at
// least sizeof(Header), since the unsigned subtraction below would wrap otherwise.
std::string HeaderProblem(const Header& h, uint64_t hash, uintmax_t fileSize) {
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return "not a navigation mesh file";
  if (h.version != kVersion) return Cat("version ", h.version, ", expected ", kVersion);
  if (h.hash != hash) return "geometry hash does not match its name";
  if (h.size != fileSize - sizeof(Header))
    return Cat("payload of ", h.size, " bytes in a file of ", fileSize);
  return "";
}

}  // namespace

std::filesystem::path NavMeshCache::FileFor(const std::filesystem::path& dir, uint64_t hash) {
  char name[40];
  // Zero padding gives names of one length: hash 0x2a becomes navmesh-000000000000002a.bin, 28
  // characters and the terminator.
  std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(hash));
  return dir / name;
}

bool NavMeshCache::Read(const std::filesystem::path& dir, uint64_t hash, std::vector<unsigned char>& data,
                        std::string& error) {
  const std::filesystem::path file = FileFor(dir, hash);
  std::error_code ec;
  const uintmax_t fileSize = std::filesystem::file_size(file, ec);
  if (ec) return error = Cat(file.string(), ": ", ec.message()), false;
  Header h{};
  std::ifstream in(file, std::ios::binary);
  if (fileSize < sizeof h || !in.read(reinterpret_cast<char*>(&h), sizeof h)) {
    return error = Cat(file.string(), ": shorter than its header"), false;
  }
  if (std::string problem = HeaderProblem(h, hash, fileSize); !problem.empty()) {
    return error = Cat(file.string(), ": ", problem), false;
  }
  // The header check has tied h.size to the real file length, so a damaged size field cannot ask
  // for a huge buffer here. From this point data is overwritten even if a later check fails.
  data.resize(h.size);
  if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(h.size))) {
    return error = Cat(file.string(), ": payload unreadable"), false;
  }
  if (Checksum(data.data(), data.size()) != h.checksum) {
    return error = Cat(file.string(), ": payload checksum does not match"), false;
  }
  return true;
}

bool NavMeshCache::Write(const std::filesystem::path& dir, uint64_t hash, const unsigned char* data,
                         size_t size, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return error = Cat(dir.string(), ": ", ec.message()), false;
  const std::filesystem::path file = FileFor(dir, hash);
  std::filesystem::path temp = file;
  // The temporary file sits beside the target, which keeps the rename within one folder.
  temp += ".tmp";
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.hash = hash;
  h.size = size;
  h.checksum = Checksum(data, size);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Stream errors stick, so this one test also catches a failed open or an earlier failed write.
    // The block then closes the file before it is renamed.
    if (!out.flush()) return error = Cat(temp.string(), ": write failed"), false;
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) return error = Cat(file.string(), ": ", ec.message()), false;
  return true;
}

}  // namespace gv
