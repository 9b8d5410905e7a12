#include "player/CharacterActions.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void CharacterActions::MoveToNextCover(CoverPoint*, float) {
  Log::Once("CharacterActions.MoveToNextCover", "CharacterActions.MoveToNextCover: running is not built yet");
}

void CharacterActions::AimIn() {
  Log::Once("CharacterActions.AimIn", "CharacterActions.AimIn: aiming is not built yet");
}

void CharacterActions::AimOut() {
  Log::Once("CharacterActions.AimOut", "CharacterActions.AimOut: aiming is not built yet");
}

void CharacterActions::SwitchWeapon(int) {
  Log::Once("CharacterActions.SwitchWeapon", "CharacterActions.SwitchWeapon: weapon slots are not built yet");
}

}  // namespace gv
