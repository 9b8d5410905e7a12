#include "enemies/EnemySounds.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void EnemySounds::PlayVoiceLine(VoiceLine) {
  Log::Once("EnemySounds.PlayVoiceLine", "EnemySounds.PlayVoiceLine: enemy voice lines are not built yet");
}

void EnemySounds::PlayHitSound() {
  Log::Once("EnemySounds.PlayHitSound", "EnemySounds.PlayHitSound: enemy hit sounds are not built yet");
}

void EnemySounds::PlayDeathSound() {
  Log::Once("EnemySounds.PlayDeathSound", "EnemySounds.PlayDeathSound: enemy death sounds are not built yet");
}

}  // namespace gv
