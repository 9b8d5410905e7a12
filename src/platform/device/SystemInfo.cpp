#include "platform/device/SystemInfo.hpp"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace gv {
namespace {

std::optional<int>& MemoryOverride() {
  static std::optional<int> megabytes;
  return megabytes;
}

std::optional<int>& GraphicsMemoryOverride() {
  static std::optional<int> megabytes;
  return megabytes;
}

// The largest video memory a DRM driver reports (/sys/class/drm/card*/device/mem_info_vram_total,
// in bytes), in MiB; 0 when none does.
int DrmVideoMemoryMegabytes() {
  std::error_code ec;
  int best = 0;
  // A missing directory sets ec and yields an empty range instead of throwing, so best stays 0.
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", ec)) {
    std::ifstream in(entry.path() / "device" / "mem_info_vram_total");
    long long bytes = 0;
    // Entries without the file fail this read and are skipped.
    if (in >> bytes && bytes > 0) best = std::max(best, static_cast<int>(bytes / (1024 * 1024)));
  }
  return best;
}

// A field of /proc/meminfo ("MemAvailable:  812340 kB") in MiB, or -1 where there is none.
int MemInfoMegabytes(std::string_view field) {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    // The colon must follow at once, so a field that is only the start of a longer name does not
    // match; the size check keeps that index inside the line.
    if (line.compare(0, field.size(), field) != 0 || line.size() <= field.size() || line[field.size()] != ':')
      continue;
    std::istringstream values(line.substr(field.size() + 1));
    long long kilobytes = -1;
    values >> kilobytes;
    // Rounds down to whole MiB: 812340 kB gives 793.
    return kilobytes < 0 ? -1 : static_cast<int>(kilobytes / 1024);
  }
  return -1;
}

int PhysicalPagesMegabytes(int pagesName) {
  const long pages = ::sysconf(pagesName);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since the byte count can exceed a 32-bit long: 2097152 pages of
  // 4096 bytes give 8192.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace

std::string SystemInfo::platformName() {
#if defined(__linux__)
  return "Linux";
#elif defined(_WIN32)
  return "Windows";
#elif defined(__APPLE__)
  return "macOS";
#else
  return "Unknown";
#endif
}

int SystemInfo::systemMemorySize() {
  if (MemoryOverride()) return *MemoryOverride();
  // The machine's total does not change while it runs; every box's material switcher asks for it
  // as a scene starts, so /proc/meminfo is read once.
  static const int total = [] {
    const int fromMemInfo = MemInfoMegabytes("MemTotal");
    return fromMemInfo >= 0 ? fromMemInfo : PhysicalPagesMegabytes(_SC_PHYS_PAGES);
  }();
  return total;
}

int SystemInfo::availableMemorySize() {
  if (MemoryOverride()) return *MemoryOverride();
  const int available = MemInfoMegabytes("MemAvailable");
  return available >= 0 ? available : PhysicalPagesMegabytes(_SC_AVPHYS_PAGES);
}

void SystemInfo::SetSystemMemorySizeForTesting(std::optional<int> megabytes) { MemoryOverride() = megabytes; }

int SystemInfo::graphicsMemorySize() {
  if (GraphicsMemoryOverride()) return *GraphicsMemoryOverride();
  // Reading "no dedicated memory" as 0 MB would count every integrated GPU as the weakest kind.
  static const int dedicated = DrmVideoMemoryMegabytes();  // read once, as the total above
  return dedicated > 0 ? dedicated : systemMemorySize() / 2;
}

void SystemInfo::SetGraphicsMemorySizeForTesting(std::optional<int> megabytes) {
  GraphicsMemoryOverride() = megabytes;
}

}  // namespace gv
