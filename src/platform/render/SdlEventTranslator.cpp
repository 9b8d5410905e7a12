/*
 * Turns one SDL event into the window's own event with a switch on its type, and answers false for
 * whatever has no case. Only the fields that belong to the chosen kind are written; the others
 * keep what the caller left in them, so they are meaningful only for that kind. Keys go through
 * two separate lookups, one for fixed keys and one for names, and either is enough to let the
 * event through.
 */
#include "platform/render/SdlEventTranslator.hpp"

namespace gv {
namespace {

// Other is no rejection by itself: Translate still passes such a key on if NameOf knows it.
WindowKey KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return WindowKey::Escape;
    case SDLK_SPACE: return WindowKey::Space;
    case SDLK_r: return WindowKey::R;
    case SDLK_g: return WindowKey::G;
    case SDLK_h: return WindowKey::H;
    case SDLK_1: return WindowKey::Num1;
    case SDLK_2: return WindowKey::Num2;
    case SDLK_F11: return WindowKey::F11;
    case SDLK_F12: return WindowKey::F12;
    default: return WindowKey::Other;
  }
}

// The name a binding stores for the key, empty for one that cannot be bound.
std::string NameOf(SDL_Keycode key) {
  // SDL's letter keycodes are the lower case ASCII codes, so the distance from SDLK_a picks the
  // capital: SDLK_c is 2 further, giving "C".
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  switch (key) {
    case SDLK_SPACE: return "Space";
    case SDLK_ESCAPE: return "Escape";
    case SDLK_RETURN: return "Enter";
    case SDLK_TAB: return "Tab";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_LSHIFT: return "LeftShift";
    case SDLK_LCTRL: return "LeftCtrl";
    default: return {};
  }
}

}  // namespace

bool SdlEventTranslator::Translate(const SDL_Event& e, WindowEvent& out) {
  switch (e.type) {
    case SDL_QUIT: out.kind = WindowEvent::Kind::Quit; return true;
    case SDL_APP_LOWMEMORY: out.kind = WindowEvent::Kind::LowMemory; return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      out.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::MouseDown : WindowEvent::Kind::MouseUp;
      out.x = static_cast<float>(e.button.x);
      out.y = static_cast<float>(e.button.y);
      return true;
    case SDL_MOUSEMOTION:
      out.kind = WindowEvent::Kind::MouseMove;
      out.x = static_cast<float>(e.motion.x);
      out.y = static_cast<float>(e.motion.y);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      out.kind = e.type == SDL_KEYDOWN ? WindowEvent::Kind::KeyDown : WindowEvent::Kind::KeyUp;
      out.key = KeyOf(e.key.keysym.sym);
      out.keyName = NameOf(e.key.keysym.sym);
      out.repeat = e.key.repeat != 0;
      // Tab is Other but has a name, F11 has no name but its own key: both pass. An arrow key has
      // neither and is dropped, though `out` has been written by then.
      return out.key != WindowKey::Other || !out.keyName.empty();
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = WindowEvent::Kind::FocusLost; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = WindowEvent::Kind::FocusGained; return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED: out.kind = WindowEvent::Kind::Resized; return true;
        default: return false;
      }
    default: return false;
  }
}

}  // namespace gv
