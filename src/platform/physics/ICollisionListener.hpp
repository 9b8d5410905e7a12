#pragma once

#include "platform/core/Handle.hpp"
#include "platform/physics/Collision.hpp"

namespace gv {

// Implemented by a behaviour that wants the contacts of its object's colliders. The calls come
// in the physics step, after the bodies have moved; Destroy and other structural changes made in
// them are safe (deferred to the end of the frame).
class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
  virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
  virtual void OnTriggerEnter(Handle<Collider> other) { (void)other; }
  virtual void OnTriggerExit(Handle<Collider> other) { (void)other; }
};

}  // namespace gv
