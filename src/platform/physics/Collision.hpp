#pragma once

#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class Collider;
class GameObject;
class Rigidbody;

// One contact as its receiver sees it: the other side as handles, where they touched.
struct Collision {
  Handle<Collider> collider;                 // the other collider
  Handle<GameObject> gameObject;             // its object
  Handle<Rigidbody> rigidbody;               // its body, or null for a static collider
  Vector3 point = Vector3::zero;             // world metres
  Vector3 normal = Vector3::zero;            // unit, pointing from the other collider towards the receiver
  Vector3 relativeVelocity = Vector3::zero;  // metres per second, the receiver's minus the other's
};

}  // namespace gv
