/*
 * Gives a debris body one impulse per enable: a unit direction scaled by forceStrength, plus a
 * separate lift along world up.
 */
#include "level/AddDestructionForce.hpp"

#include "platform/math/Random.hpp"
#include "platform/physics/Rigidbody.hpp"

namespace gv {

Vector3 AddDestructionForce::DirectionOf(Direction direction) {
  switch (direction) {
    case Direction::Forward: return {0, 0, 1};
    case Direction::Backward: return {0, 0, -1};
    case Direction::Left: return {-1, 0, 0};
    case Direction::Right: return {1, 0, 0};
    case Direction::Up: return {0, 1, 0};
    case Direction::Random: break;
  }
  // Draws of 0.3 and 0.4 become (0.6, 0, 0.8), so the strength of the push doesn't depend on the
  // draw.
  const float x = Random::Range(-1.0f, 1.0f);
  const float z = Random::Range(-1.0f, 1.0f);
  const Vector3 flat(x, 0, z);
  return flat.sqrMagnitude() > 0 ? flat.normalized() : Vector3::zero;
}

void AddDestructionForce::OnEnable() {
  Rigidbody* body = rb;
  if (!body) return;
  // With the default strengths Right gives (500, 200, 0), and Up gives (0, 700, 0) because both
  // terms add.
  body->AddForce(DirectionOf(forceDirection) * forceStrength + Vector3::up * upwardModifier, ForceMode::Impulse);
}

}  // namespace gv
