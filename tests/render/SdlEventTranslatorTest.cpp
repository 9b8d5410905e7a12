/*
 * Feeds hand-built SDL events to SdlEventTranslator::Translate and checks which of them reach the
 * game and as which kind of window event. Each table row holds one event and whether it must pass,
 * and one loop runs them all.
 */
#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include "platform/render/SdlEventTranslator.hpp"

namespace gv::test {
namespace {

// What the front end hears of SDL's events: the system's low-memory notice among them (the game
// frees what it can), and nothing of what it has no use for.
TEST(SdlEventTranslator, PassesTheEventsTheGameUses) {
  struct Row {
    const char* what;
    SDL_Event event;
    bool passed;
    WindowEvent::Kind kind;
  };
  // The whole event is zeroed before its type is set, so a key symbol or button that a row leaves
  // alone reads as zero, not as leftover memory.
  auto of = [](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
  };
  SDL_Event f12 = of(SDL_KEYDOWN);
  f12.key.keysym.sym = SDLK_F12;
  SDL_Event letter = of(SDL_KEYDOWN);
  letter.key.keysym.sym = SDLK_q;
  SDL_Event function = of(SDL_KEYDOWN);
  function.key.keysym.sym = SDLK_F5;
  SDL_Event rightClick = of(SDL_MOUSEBUTTONDOWN);
  rightClick.button.button = SDL_BUTTON_RIGHT;
  SDL_Event focusLost = of(SDL_WINDOWEVENT);
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  const Row rows[] = {
      {"low memory", of(SDL_APP_LOWMEMORY), true, WindowEvent::Kind::LowMemory},
      {"quit", of(SDL_QUIT), true, WindowEvent::Kind::Quit},
      {"F12", f12, true, WindowEvent::Kind::KeyDown},
      {"focus lost", focusLost, true, WindowEvent::Kind::FocusLost},
      {"a letter (it may be bound)", letter, true, WindowEvent::Kind::KeyDown},
      {"a key that cannot be bound", function, false, WindowEvent::Kind::KeyDown},
      {"a right click", rightClick, false, WindowEvent::Kind::Quit},
      {"going to the background", of(SDL_APP_WILLENTERBACKGROUND), false, WindowEvent::Kind::Quit},
  };
  for (const Row& r : rows) {
    WindowEvent out;
    EXPECT_EQ(SdlEventTranslator::Translate(r.event, out), r.passed) << r.what;
    // A refused row names a kind only to fill the struct. It is never compared, so the Quit beside
    // the right click means nothing.
    if (r.passed) {
      EXPECT_EQ(out.kind, r.kind) << r.what;
    }
  }
}

}  // namespace
}  // namespace gv::test
#endif
