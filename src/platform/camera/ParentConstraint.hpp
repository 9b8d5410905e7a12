#pragma once

#include <cstdint>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Vector3.hpp"

namespace gv {

class Transform;

// Axes a constraint drives; the others keep what game code gives them.
enum class ConstraintAxis : uint8_t { None = 0, X = 1, Y = 2, Z = 4, All = 7 };
constexpr ConstraintAxis operator|(ConstraintAxis a, ConstraintAxis b) {
  return ConstraintAxis(uint8_t(a) | uint8_t(b));
}
constexpr bool HasAxis(ConstraintAxis set, ConstraintAxis axis) {
  return (uint8_t(set) & uint8_t(axis)) != 0;
}

// Moves its object as if it were a child of `source`: position = the source's position plus
// `translationOffset` in the source's frame; rotation = the source's rotation turned by
// `rotationOffset`. Applied after every LateUpdate, before the cameras read their targets.
// Releasing the rotation (`rotationAxis = ConstraintAxis::None`) leaves turning to the game while
// the position still follows.
class ParentConstraint final : public Behaviour {
 public:
  Handle<Transform> source;
  bool constraintActive = true;
  Vector3 translationOffset;  // metres, source frame
  Vector3 rotationOffset;     // Euler degrees, applied after the source's rotation
  ConstraintAxis translationAxis = ConstraintAxis::All;
  // Per world Euler angle (X pitch, Y yaw, Z roll) when only some are driven.
  ConstraintAxis rotationAxis = ConstraintAxis::All;

  // Called by the camera system once a frame.
  void Apply();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace gv
