/*
 * Latches isBroken, spawns the effect at the prop, then hides the prop.
 */
#include "level/Barrel.hpp"

#include "platform/core/GameObject.hpp"

namespace gv {

void Barrel::Break() {
  if (isBroken) return;
  isBroken = true;
  ShowPooledEffect(explosionEffectTag);
  gameObject()->SetActive(false);
}

}  // namespace gv
