#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/WindowEvent.hpp"
#include "platform/render/WindowSettings.hpp"

struct SDL_Window;

namespace gv {

class SdlGamepad;

// The one desktop window with its OpenGL 3.3 core context. Opening fails with a message (no
// display, no GL 3.3) instead of crashing; closing it ends SDL's video.
class Window {
 public:
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Everything that happened since the last call, oldest first. The game pad's events go to the
  // pad (Input) on the way.
  void PollEvents(std::vector<WindowEvent>& events);
  void SwapBuffers();

  // The size in window coordinates (mouse points) and in drawable pixels (what GL draws); they
  // differ on a high-density display.
  int width() const;
  int height() const;
  int drawableWidth() const;
  int drawableHeight() const;

  bool fullscreen() const { return fullscreen_; }
  bool vsync() const { return vsync_; }
  // Size, video driver and GL renderer, for the log.
  const std::string& description() const { return description_; }
  void SetFullscreen(bool fullscreen);
  // A modal error box over the window; returns when the user closes it.
  void ShowError(const std::string& title, const std::string& message);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlGamepad> pad_;  // null where SDL has no game controller support
  void* context_ = nullptr;  // SDL_GLContext
  bool fullscreen_ = false;
  bool vsync_ = true;
  std::string description_;
};

}  // namespace gv
