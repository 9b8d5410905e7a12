#include "player/LookAtTargetY.hpp"

#include "platform/math/Quaternion.hpp"

namespace gv {
namespace {

// Closer than this horizontally (metres, squared) there is no direction to face.
constexpr float kSameSpotSqrMetres = 1e-8f;

}  // namespace

void LookAtTargetY::LookAtTargetYAxis() {
  if (!target) return;
  Transform* self = transform();
  Vector3 direction = target->position() - self->position();
  direction.y = 0;
  if (direction.sqrMagnitude() < kSameSpotSqrMetres) return;
  self->SetRotation(Quaternion::LookRotation(direction));
}

}  // namespace gv
