#include "app/DesktopShortcuts.hpp"

#include "level/GameplayHandler.hpp"
#include "menus/ControlsPanel.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "platform/ui/UI.hpp"
#include "player/CharacterActions.hpp"
#include "platform/core/Core.hpp"

namespace gv {
namespace {

bool Shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }

// The level's pause panel is up.
bool PausePanelShown(const GameplayHandler& h) { return Shown(h.PausePanel); }

std::string_view NameOf(WindowKey key) {
  switch (key) {
    case WindowKey::Escape: return "Escape";
    case WindowKey::Space: return "Space";
    case WindowKey::R: return "R";
    case WindowKey::G: return "G";
    case WindowKey::H: return "H";
    case WindowKey::Num1: return "1";
    case WindowKey::Num2: return "2";
    default: return {};
  }
}

}  // namespace

void DesktopShortcuts::OnKey(WindowKey key, bool down, bool repeat) {
  if (const std::string_view name = NameOf(key); !name.empty()) OnKey(name, down, repeat);
}

void DesktopShortcuts::OnKey(std::string_view key, bool down, bool repeat) {
  if (ControlsPanel* controls = ControlsPanel::Listening(); controls && controls->waitingForKey()) {
    if (down && !repeat) controls->CaptureKey(key);
    return;
  }
  if (MainMenuManagerScript* menu = MainMenuManagerScript::instance.get()) {
    // In the menu Esc presses the top panel's back or close button, as a finger would; the main
    // page has none, so Esc does nothing there.
    if (key == "Escape" && down && !repeat)
      if (Button* back = menu->TopPanelBackButton()) back->onClick.Invoke();
    return;
  }
  if (!GameplayHandler::instance) return;
  const std::optional<ControlAction> action = ControlBindings::ActionOfKey(key);
  if (!action) return;
  if (!down)
    actions_.Release(*action);
  else if (!repeat)  // a held key is held: its repeats do nothing
    actions_.Press(*action);
}

bool DesktopShortcuts::OnFocusLost() {
  GameplayHandler* h = GameplayHandler::instance.get();
  // Only where the pause button is shown: not on menus, results or cut-scenes.
  if (!h || !Shown(h->PauseButton) || PausePanelShown(*h)) return false;
  // As with the pause button: once the last stop is won the victory flow runs and is not paused.
  if (h->characterActions && h->characterActions->lastPlayerEliminated) return false;
  actions_.LetGo();
  Time::Pause();
  if (h->PausePanel) h->PausePanel->SetActive(true);
  if (h->HUDCanvas) h->HUDCanvas->SetActive(false);
  Log::Info("window lost focus: the level is paused");
  return true;
}

}  // namespace gv
