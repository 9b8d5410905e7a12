#pragma once

#include <cstdint>

namespace gv {

// The identity of an engine object: a slot in the registry and the generation of that slot.
// Zero is null. When an object is destroyed its slot's generation moves on, so an old id
// never reaches the next object that reuses the slot.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return slot != 0; }
};

// Base of everything a handle can refer to: game objects and components.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId id() const { return id_; }
  // True once Destroy() has been called; the object itself goes at the end of the frame.
  bool destroyPending() const { return destroyPending_; }

  // The object stored under `id`, or null when that object has been destroyed.
  static Object* Resolve(ObjectId id);
  // Number of live objects, for tests and the dump.
  static uint32_t LiveCount();

 protected:
  Object();

 private:
  friend class World;
  ObjectId id_;
  bool destroyPending_ = false;
};

}  // namespace gv
