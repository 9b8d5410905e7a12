#include "player/SmoothCameraLookAt.hpp"

#include "platform/core/Time.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/math/Quaternion.hpp"

namespace gv {

// After every Update, so it aims at where the target is this frame.
void SmoothCameraLookAt::LateUpdate() {
  if (!target || !canFollowNow) return;
  Transform* self = transform();
  const Quaternion look = Quaternion::LookRotation(target->position() - self->position());
  const float factor = Mathf::Clamp01(smoothSpeed * Time::unscaledDeltaTime());
  self->SetRotation(Quaternion::Slerp(self->rotation(), look, factor));
}

}  // namespace gv
