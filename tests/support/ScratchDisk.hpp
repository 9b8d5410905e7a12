#pragma once

#include <cstddef>
#include <filesystem>

namespace gv::test {

// A small tmpfs mounted on a fresh folder under the system's temporary folder, for tests of a full
// disk and of a read-only folder. Mounting needs root; where the machine does not allow it,
// `mounted()` is false and the folder is a plain one (the caller skips or simulates).
class ScratchDisk {
 public:
  explicit ScratchDisk(size_t bytes);
  ~ScratchDisk();  // unmounts and removes the folder
  ScratchDisk(const ScratchDisk&) = delete;
  ScratchDisk& operator=(const ScratchDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return path_; }

  // Fills the disk with one file until no more than `leaveFree` bytes (whole pages) stay free.
  void Fill(size_t leaveFree);
  void Unfill();  // removes that file
  // Remounts the disk read-only, or writable again. False when the remount is refused.
  bool SetReadOnly(bool readOnly);

 private:
  std::filesystem::path path_;
  bool mounted_ = false;
};

}  // namespace gv::test
