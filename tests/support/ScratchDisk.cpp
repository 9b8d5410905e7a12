/*
 * Mounts a size-limited tmpfs on a new temporary folder and puts it into full or read-only states
 * on request. The mount result decides whether SetReadOnly tries a remount and whether the
 * destructor unmounts.
 */
#include "support/ScratchDisk.hpp"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace gv::test {
namespace {

constexpr const char* kFillName = ".fill";

}  // namespace

ScratchDisk::ScratchDisk(size_t bytes) {
  // mkdtemp writes the chosen name over the X's, so it needs a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "gunvale-disk-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

ScratchDisk::~ScratchDisk() {
  // The lazy unmount works even while a file on the disk is still open; it comes before the folder
  // is removed.
  if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ScratchDisk::Fill(size_t leaveFree) {
  const auto fill = path_ / kFillName;
  const int fd = ::open(fill.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::vector<char> block(4096, 0);
  off_t size = 0;
  for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;) size += n;
  // Giving back whole pages from the end leaves that much room on a tmpfs.
  const off_t room = static_cast<off_t>(leaveFree);
  // After 1048576 bytes written, a leaveFree of 8192 cuts the file to 1040384. When leaveFree is
  // at least the file's size, the file is emptied.
  [[maybe_unused]] const int truncated = ::ftruncate(fd, size > room ? size - room : 0);
  ::close(fd);
}

void ScratchDisk::Unfill() {
  std::error_code ec;
  std::filesystem::remove(path_ / kFillName, ec);
}

bool ScratchDisk::SetReadOnly(bool readOnly) {
  if (!mounted_) return false;
  const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
  return ::mount("tmpfs", path_.c_str(), "tmpfs", flags, nullptr) == 0;
}

}  // namespace gv::test
