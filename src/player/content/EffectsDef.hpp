#pragma once

#include <string>
#include <vector>

namespace gv {

// content/effects/effects.json: the player's bullet pool, the launcher's rockets, the impact
// effects by name and the rocket blast. What the pools' builder (player/EffectsBuilder) reads.
struct EffectsDef {
  struct Effect {
    std::string effectName;
    int size = 0;  // instances made when the pool is created
    float lifetime =
        1;  // seconds each of the effect's particles lives (the look; the pool shows it Effectduration)
  };

  int poolSize = 20;             // bullets made at start
  float bulletSpeed = 20;        // metres per second
  float rocketSpeed = 20;        // metres per second
  float scatterRange = 0.1f;     // largest offset added to each axis of a bullet's unit forward
  float projectileLifetime = 5;  // seconds of game time a projectile flies without a contact
  float Effectduration = 1.5f;   // seconds of game time an impact effect is shown
  float blastRadius = 5;         // metres the rocket blast damages
  float blastLifetime = 1.5f;    // seconds each particle of the rocket blast lives
  std::vector<Effect> effects;
};

}  // namespace gv
