#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"

namespace gv {

class EnemyAI;

// Before a reload an enemy allowed to taunt may play a taunt instead, with a chance of
// tauntProbability: its animation on the taunt layer (faded in and out over 0.25 s), its voice,
// and the reload goes on when the taunt's duration has passed.
class EnemyTauntManager : public Behaviour {
 public:
  struct TauntAnimation {
    std::string name;     // the animation trigger and the voice's key
    float duration = 2;   // seconds of game time
  };

  static constexpr float kFadeSeconds = 0.25f;

  std::vector<TauntAnimation> taunts;
  float tauntProbability = 0.5f;
  Handle<EnemyAI> enemyAI;
  int tauntLayerIndex = 2;

  // Starts a taunt and calls `onTauntComplete` when it ends; false when none starts (the caller
  // goes on at once).
  bool TryPlayTaunt(std::function<void()> onTauntComplete);
  bool isTaunting() const { return taunting_; }

 private:
  bool MayTaunt() const;
  Routine Taunt(TauntAnimation taunt, std::function<void()> onTauntComplete);
  Routine FadeLayer(float target, float duration);

  bool taunting_ = false;
};

}  // namespace gv
