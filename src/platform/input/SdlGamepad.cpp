/*
 * Feeds SDL's game controller events into Input, one controller at a time. Handle takes each
 * event, checks that it comes from the open controller, translates its button or axis and injects
 * the result. Devices coming and going lead to OpenAny and Close, which report the connection the
 * same way. The handle and its instance id are set and cleared together.
 */
#include "platform/input/SdlGamepad.hpp"

#include "platform/core/Log.hpp"
#include "platform/input/Input.hpp"

namespace gv {

std::unique_ptr<SdlGamepad> SdlGamepad::Open() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(Cat("game pads: SDL's game controller support did not start (", SDL_GetError(), "); no pad"));
    return nullptr;
  }
  return std::unique_ptr<SdlGamepad>(new SdlGamepad());
}

SdlGamepad::~SdlGamepad() {
  // The controller must be closed while the subsystem still runs. Closing also injects a
  // disconnect, so the game does not keep buttons held.
  Close();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepad::Close() {
  if (!controller_) return;
  SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  // No event of a real pad carries the id -1, so late events of the closed one are ignored.
  id_ = -1;
  Input::InjectPadConnected(false);
}

void SdlGamepad::OpenAny() {
  // Does nothing while a controller is open, so a second pad plugged in does not take over. One
  // that fails to open is skipped for the next.
  for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i) {
    if (!SDL_IsGameController(i)) continue;
    controller_ = SDL_GameControllerOpen(i);
    if (!controller_) continue;
    // The loop's index is only a place in the device list and may shift as pads come and go;
    // button, axis and removal events carry the instance id.
    id_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
    const char* name = SDL_GameControllerName(controller_);
    Log::Info(Cat("game pad: ", name ? name : "unnamed controller"));
    Input::InjectPadConnected(true);
  }
}

std::optional<PadButton> SdlGamepad::ButtonOf(Uint8 b) {
  switch (static_cast<SDL_GameControllerButton>(b)) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DPadRight;
    // Buttons without a PadButton give nothing, and Handle drops them.
    default: return std::nullopt;
  }
}

std::optional<PadAxis> SdlGamepad::AxisOf(Uint8 a) {
  switch (static_cast<SDL_GameControllerAxis>(a)) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return PadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return PadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return PadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return PadAxis::RightTrigger;
    default: return std::nullopt;
  }
}

float SdlGamepad::ValueOf(PadAxis axis, Sint16 value) {
  // Sint16 runs from -32768 to 32767, so each side has its own divisor and both ends reach exactly
  // -1 and 1. A y of -32768 becomes -1 and, negated, 1: fully up.
  const float v = value >= 0 ? static_cast<float>(value) / 32767.f : static_cast<float>(value) / 32768.f;
  // SDL's y axes point down; the game's point up, as the screen's do.
  return axis == PadAxis::LeftY || axis == PadAxis::RightY ? -v : v;
}

bool SdlGamepad::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      OpenAny();
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (controller_ && e.cdevice.which == id_) {
        Log::Info("game pad unplugged");
        // Close has to come first, as OpenAny opens nothing while a controller is held. Another
        // pad still plugged in then takes over.
        Close();
        OpenAny();
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.which == id_)
        if (const auto b = ButtonOf(e.cbutton.button)) Input::InjectPadButton(*b, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.which == id_)
        if (const auto a = AxisOf(e.caxis.axis)) Input::InjectPadAxis(*a, ValueOf(*a, e.caxis.value));
      return true;
    // The caller learns that the event was not a controller's; those handled above give true even
    // when ignored.
    default: return false;
  }
}

}  // namespace gv
