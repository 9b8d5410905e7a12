#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/Pad.hpp"

namespace gv {

// What the player does with a button or a key during play. The right stick aims and is not
// bound; the menus are walked with the left stick or the pad's arrows, A and B, whatever the
// bindings say.
enum class ControlAction { AimAndFire, Weapon1, Weapon2, Grenade, Medkit, Airstrike, Reload, Pause, Count };

// The pad button and the desktop key of each action: the defaults, unless the player remapped
// them in the controls panel (stored under PadBinding_<action> and KeyBinding_<action>, see
// docs/save-format.md). One button or key does one thing: binding one another action holds is
// refused with a message that names the holder, and nothing is stored.
class ControlBindings {
 public:
  static constexpr size_t kCount = static_cast<size_t>(ControlAction::Count);

  // The keys a binding may name, as the save stores them: letters "A".."Z", digits "0".."9",
  // "Space", "Escape", "Enter", "Tab", "Backspace", "LeftShift", "LeftCtrl".
  static bool IsKeyName(std::string_view key);

  // The action's name in the save and in object names ("AimAndFire"), and the words the controls
  // panel and its messages show ("Aim and fire").
  static std::string_view Name(ControlAction action);
  static std::string_view Label(ControlAction action);
  static std::optional<ControlAction> FromName(std::string_view name);

  static PadButton DefaultPad(ControlAction action);
  static std::string_view DefaultKey(ControlAction action);

  // The stored binding, or the default when none is stored; a stored value that names no button
  // or key (an edited save), or one that collides with another action's, falls back to the
  // default with a log line naming the key.
  static PadButton Pad(ControlAction action);
  static std::string Key(ControlAction action);
  // Every action's pad button at once, by action (what a frame of play reads).
  static std::array<PadButton, kCount> AllPads();

  // The action a button or a key is bound to.
  static std::optional<ControlAction> ActionOfPad(PadButton button);
  static std::optional<ControlAction> ActionOfKey(std::string_view key);

  // Binds and stores; on a refusal returns false with the message for the player in `message`
  // ("Y is already used by Grenade"); on success the message says what the action now uses.
  static bool BindPad(ControlAction action, PadButton button, std::string& message);
  static bool BindKey(ControlAction action, std::string_view key, std::string& message);
  // Back to the defaults: every stored binding deleted.
  static void ResetAll();
};

}  // namespace gv
