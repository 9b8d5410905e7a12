#pragma once

#include <string>

#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"

namespace gv {

class Collider;
class GameObject;
class Rigidbody;

// What a ray struck.
struct RaycastHit {
  Vector3 point = Vector3::zero;   // world metres
  Vector3 normal = Vector3::zero;  // unit, of the surface struck
  float distance = 0.0f;           // metres from the ray's origin
  Handle<Collider> collider;
  Handle<GameObject> gameObject;
  Handle<Rigidbody> rigidbody;
  std::string tag;  // the object's tag when it was struck
};

}  // namespace gv
