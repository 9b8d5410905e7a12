#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

class EnemyAI;

// Stand-in for the enemy root's randomiser: it holds the ten flags a cover point copies from its
// enemy record, and the enemy's controller. Applying the appearance and knocking off the helmet
// and the weapon come with the enemies themselves. The root's transform is what a stop lists in
// its `Enemies`.
class EnemyRandomizer : public Behaviour {
 public:
  bool canPatrol = false;
  bool CanHideAfterHit = false;
  bool canTaunt = false;
  bool canThrowGrenade = false;
  Handle<EnemyAI> enemyAI;
  bool hasVest = false;
  bool hasMask = false;
  bool hasHelmet = false;
  bool TextureVariation1 = false;
  bool TextureVariation2 = false;
  bool TextureVariation3 = false;
};

}  // namespace gv
