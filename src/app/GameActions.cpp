#include "app/GameActions.hpp"

#include "level/AirstrikeManager.hpp"
#include "level/GameplayHandler.hpp"

namespace gv {
namespace {

bool Shown(const Handle<GameObject>& object) { return object && object->activeInHierarchy(); }

}  // namespace

void GameActions::Press(ControlAction action) {
  GameplayHandler* h = GameplayHandler::instance.get();
  if (!h) return;
  const bool paused = Shown(h->PausePanel);
  if (action == ControlAction::Pause) {
    if (paused)
      h->ResumeGame();
    else if (Shown(h->PauseButton))
      h->PauseGame();
    return;
  }
  if (paused) return;
  switch (action) {
    case ControlAction::AimAndFire:
      if (!aimHeld_) {
        aimHeld_ = true;
        h->AimInAimOut(true);
      }
      break;
    case ControlAction::Weapon1: h->SwitchWeapon(0); break;
    case ControlAction::Weapon2: h->SwitchWeapon(1); break;
    // Only where the grenade button is shown: not while running, with the launcher or on results.
    case ControlAction::Grenade:
      if (Shown(h->GrenadeButton)) h->ThrowGrenade();
      break;
    // Only where the medkit button is shown: not in the tutorial, while running or on results.
    case ControlAction::Medkit:
      if (Shown(h->HealthKitButton)) h->UseMedkit();
      break;
    // As a finger on the button: the lock over it takes the press.
    case ControlAction::Airstrike:
      if (Shown(h->AirstrikeBtn) && !Shown(h->AirStrikeLockIcon) && h->airstrikeManager)
        h->airstrikeManager->CallAirstrike();
      break;
    case ControlAction::Reload: h->ReloadWeapon(); break;
    default: break;
  }
}

void GameActions::Release(ControlAction action) {
  if (action == ControlAction::AimAndFire) LetGo();
}

void GameActions::LetGo() {
  if (!aimHeld_) return;
  aimHeld_ = false;
  if (GameplayHandler* h = GameplayHandler::instance.get()) h->AimInAimOut(false);
}

}  // namespace gv
