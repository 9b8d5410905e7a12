#pragma once

#include <SDL.h>

#include "platform/render/WindowEvent.hpp"

namespace gv {

// SDL's events in the window's own terms: what the front end reacts to, nothing else.
struct SdlEventTranslator {
  // False for an event the game has no use for (a right click, a key that does nothing and
  // cannot be bound, ...). The game controllers' events are SdlGamepad's.
  static bool Translate(const SDL_Event& e, WindowEvent& out);
};

}  // namespace gv
