#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/input/Pad.hpp"

namespace gv {

// SDL's game controllers as the game's pad, hot-plugged: the first controller plugged in plays
// (one already there at the start is announced by SDL as plugged in); when it goes, another one
// still there takes over. Its buttons and axes reach the game through Input's pad injection,
// sticks turned y-up. Built with the window only.
class SdlGamepad {
 public:
  // Starts SDL's game controller support; null (logged) where it cannot start: no pad then.
  static std::unique_ptr<SdlGamepad> Open();
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Takes a controller event; false for any other event.
  bool Handle(const SDL_Event& e);

  // SDL's names in the game's terms; nullopt for a button or axis the game has no use for.
  static std::optional<PadButton> ButtonOf(Uint8 sdlButton);
  static std::optional<PadAxis> AxisOf(Uint8 sdlAxis);
  // SDL's axis value (-32768..32767, y down) as the game's (-1..1, y up; triggers 0..1).
  static float ValueOf(PadAxis axis, Sint16 value);

 private:
  SdlGamepad() = default;
  void OpenAny();
  void Close();

  SDL_GameController* controller_ = nullptr;
  SDL_JoystickID id_ = -1;
};

}  // namespace gv
