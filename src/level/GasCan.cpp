#include "level/GasCan.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/tween/Tweening.hpp"

namespace gv {

// The fire's hide is a delayed call of the world, not of the can: the can is hidden at once, and
// a call owned by it would never come, leaving the fire burning for good.
void GasCan::Break() {
  if (isBroken) return;
  isBroken = true;
  if (GameObject* fire = ShowPooledEffect(fireEffectTag)) {
    Handle<GameObject> shown(fire);
    DOVirtual::DelayedCall(fireDuration, [shown] {
      if (GameObject* f = shown.get()) f->SetActive(false);
    });
  }
  gameObject()->SetActive(false);
}

}  // namespace gv
