#pragma once

#include "platform/core/Behaviour.hpp"

namespace gv {

// The enemy's voice lines and body sounds, as far as the enemies call them. The voices themselves
// come with the enemy voice; until then every call is logged once and sounds nothing.
class EnemySounds : public Behaviour {
 public:
  enum class VoiceLine { Shocked, Alert, Combat };

  void PlayVoiceLine(VoiceLine line);
  void PlayHitSound();    // 0.5 s cool-down
  void PlayDeathSound();
};

}  // namespace gv
