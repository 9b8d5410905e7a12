#include "app/DesktopShortcuts.hpp"

#include "level/GameplayHandler.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "platform/ui/UI.hpp"
#include "player/CharacterActions.hpp"
#include "platform/core/Core.hpp"

namespace gv {
namespace {

bool Shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }

// The level's pause panel is up.
bool PausePanelShown(const GameplayHandler& h) { return Shown(h.PausePanel); }

}  // namespace

void DesktopShortcuts::OnKey(WindowKey key, bool down, bool repeat) {
  if (MainMenuManagerScript* menu = MainMenuManagerScript::instance.get()) {
    // In the menu Esc presses the top panel's back or close button, as a finger would; the main
    // page has none, so Esc does nothing there.
    if (key == WindowKey::Escape && down && !repeat)
      if (Button* back = menu->TopPanelBackButton()) back->onClick.Invoke();
    return;
  }
  GameplayHandler* h = GameplayHandler::instance.get();
  if (!h) return;
  if (key == WindowKey::Space) {
    // Space is held: the aim follows the key, not its repeats.
    if (down && !aimHeld_ && !PausePanelShown(*h)) {
      aimHeld_ = true;
      h->AimInAimOut(true);
    } else if (!down && aimHeld_) {
      aimHeld_ = false;
      h->AimInAimOut(false);
    }
    return;
  }
  if (!down || repeat) return;
  switch (key) {
    case WindowKey::Escape:
      if (PausePanelShown(*h))
        h->ResumeGame();
      else if (Shown(h->PauseButton))
        h->PauseGame();
      break;
    case WindowKey::R:
      if (!PausePanelShown(*h)) h->ReloadWeapon();
      break;
    case WindowKey::G:
      // Only where the grenade button is shown: not while running, with the launcher or on results.
      if (!PausePanelShown(*h) && Shown(h->GrenadeButton)) h->ThrowGrenade();
      break;
    case WindowKey::H:
      // Only where the medkit button is shown: not in the tutorial, while running or on results.
      if (!PausePanelShown(*h) && Shown(h->HealthKitButton)) h->UseMedkit();
      break;
    case WindowKey::Num1:
    case WindowKey::Num2:
      if (!PausePanelShown(*h)) h->SwitchWeapon(key == WindowKey::Num1 ? 0 : 1);
      break;
    default: break;
  }
}

bool DesktopShortcuts::OnFocusLost() {
  GameplayHandler* h = GameplayHandler::instance.get();
  // Only where the pause button is shown: not on menus, results or cut-scenes.
  if (!h || !Shown(h->PauseButton) || PausePanelShown(*h)) return false;
  // As with the pause button: once the last stop is won the victory flow runs and is not paused.
  if (h->characterActions && h->characterActions->lastPlayerEliminated) return false;
  if (aimHeld_) {
    aimHeld_ = false;
    h->AimInAimOut(false);
  }
  Time::Pause();
  if (h->PausePanel) h->PausePanel->SetActive(true);
  if (h->HUDCanvas) h->HUDCanvas->SetActive(false);
  Log::Info("window lost focus: the level is paused");
  return true;
}

}  // namespace gv
