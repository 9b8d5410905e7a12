#pragma once

#include <filesystem>
#include <string>

namespace gv {

// Saving what the window shows.
class Screenshot {
 public:
  // Reads the back buffer of the current GL context (width x height pixels, before the swap) and
  // writes it as a PNG, top row first. False with `error` naming the file when it cannot be written.
  static bool SaveFrame(const std::filesystem::path& file, int width, int height, std::string& error);
  // "screenshot-2026-12-23-011530.png": the local date and time, so shots sort by when they were taken.
  static std::string DatedFileName();
};

}  // namespace gv
