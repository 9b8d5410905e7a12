/*
 * Opens the desktop window through SDL, gives it an OpenGL context and turns SDL's event queue
 * into the game's own events. Open goes in a fixed order (video, driver check, GL attributes,
 * window, context) because each step builds on the ones before; a failure there fills the error
 * text and returns null. The other methods work on the window Open left behind, and the destructor
 * takes things down in reverse.
 */
#include "platform/render/Window.hpp"

#include <SDL.h>

#include "platform/core/Log.hpp"
#include "platform/input/SdlGamepad.hpp"
#include "platform/render/Gl.hpp"
#include "platform/render/SdlEventTranslator.hpp"

namespace gv {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = Cat("no display to open a window on (", SDL_GetError(), ")");
    return nullptr;
  }
  // SDL falls back to its offscreen and dummy drivers when there is no display: a window nobody
  // sees is no window, unless SDL_VIDEODRIVER asked for one of them on purpose.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = Cat("no display to open a window on (SDL found only its ", driver, " driver)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL reads these attributes while it creates the window and the context, so setting them after
  // SDL_CreateWindow would be too late.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
  if (!w->window_) {
    error = Cat("the window could not be opened (", SDL_GetError(), ")");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->fullscreen_ = settings.fullscreen;
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = Cat("no OpenGL 3.3 core context (", SDL_GetError(), ")");
    return nullptr;  // the destructor closes the window
  }
  // Vsync when the driver offers it; a software driver may not, and the game runs anyway.
  if (settings.vsync && SDL_GL_SetSwapInterval(1) != 0) w->vsync_ = false;
  if (!settings.vsync) {
    SDL_GL_SetSwapInterval(0);
    w->vsync_ = false;
  }
  // glGetString needs a current context, which SDL_GL_CreateContext has just made; it returns
  // unsigned bytes, hence the casts.
  w->description_ = Cat("window: ", w->drawableWidth(), " x ", w->drawableHeight(), " pixels on ", driver,
                        ", ", reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", OpenGL ",
                        reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  w->pad_ = SdlGamepad::Open();
  return w;
}

Window::~Window() {
  // Left to the member's own destruction, the pad would go after this body, when SDL's video has
  // already been shut down. The context goes before the window it draws to, and is null when Open
  // could not create it.
  pad_.reset();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Appends to `events` without clearing it. An event the pad handles goes no further, and one that
// Translate refuses is dropped.
void Window::PollEvents(std::vector<WindowEvent>& events) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (pad_ && pad_->Handle(e)) continue;
    WindowEvent out;
    if (SdlEventTranslator::Translate(e, out)) events.push_back(out);
  }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

int Window::width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

// On a display scaled by 2, a 1280 x 720 window has 2560 x 1440 of these pixels.
int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(
        Cat("window: full screen could not be ", fullscreen ? "entered" : "left", " (", SDL_GetError(), ")"));
    return;
  }
  // Set only after SDL agreed, so a refused switch leaves fullscreen() telling the mode the window
  // is still in.
  fullscreen_ = fullscreen;
}

void Window::ShowError(const std::string& title, const std::string& message) {
  if (fullscreen_) SetFullscreen(false);  // a box behind a full-screen window would never be seen
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window_) != 0)
    Log::Warning(Cat("window: the message box could not be shown (", SDL_GetError(), ")"));
}

}  // namespace gv
