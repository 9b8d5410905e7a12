/*
 * Copies the back buffer into memory as tightly packed RGB and hands it to stb_image_write, and
 * makes the time-stamped file names. SaveFrame must run with the GL context current.
 */
#include "platform/render/Screenshot.hpp"

#include <ctime>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/render/Gl.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace gv {

bool Screenshot::SaveFrame(const std::filesystem::path& file, int width, int height, std::string& error) {
  if (width <= 0 || height <= 0) {
    error = Cat("screenshot ", file.string(), ": the window has no pixels");
    return false;
  }
  const size_t rowBytes = static_cast<size_t>(width) * 3;
  std::vector<unsigned char> pixels(rowBytes * static_cast<size_t>(height));
  // GL pads rows to 4 bytes by default: a width of 1366 takes 4098 bytes a row but would be
  // written as 4100, past the end of the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // GL's rows run bottom up, a PNG's top down.
  stbi_flip_vertically_on_write(1);
  if (!stbi_write_png(file.string().c_str(), width, height, 3, pixels.data(), static_cast<int>(rowBytes))) {
    error = Cat("screenshot ", file.string(), ": the file cannot be written");
    return false;
  }
  return true;
}

std::string Screenshot::DatedFileName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // With a four-digit year the name takes 32 characters and a terminator, so it fits.
  char text[64];
  std::strftime(text, sizeof text, "screenshot-%Y-%m-%d-%H%M%S.png", &local);
  return text;
}

}  // namespace gv
