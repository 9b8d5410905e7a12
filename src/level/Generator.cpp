/*
 * Lets only the first break show the effect and hide the object; later calls return at once.
 */
#include "level/Generator.hpp"

#include "platform/core/GameObject.hpp"

namespace gv {

void Generator::Break() {
  if (isBroken) return;
  isBroken = true;
  ShowPooledEffect(sparksEffectTag);
  gameObject()->SetActive(false);
}

}  // namespace gv
