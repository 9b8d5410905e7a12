#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class Rigidbody;

// On a debris piece: each time the piece is shown it gets one push, sideways along a world axis
// (or a random level direction) and upwards.
class AddDestructionForce : public Behaviour {
 public:
  enum class Direction { Forward = 0, Backward = 1, Left = 2, Right = 3, Random = 4, Up = 5 };

  Handle<Rigidbody> rb;
  float forceStrength = 500;
  float upwardModifier = 200;
  Direction forceDirection = Direction::Random;

  // The unit world direction of `direction`; Random draws a level one (zero if it draws 0, 0).
  static Vector3 DirectionOf(Direction direction);

 protected:
  void OnEnable() override;
};

}  // namespace gv
