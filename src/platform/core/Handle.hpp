#pragma once

#include "platform/core/Object.hpp"

namespace gv {

// A reference to an engine object that reports "destroyed" instead of dangling: it reads as
// null once its object is gone, also after the object's slot has been reused. Class-level
// instances (`static inline Handle<GameplayHandler> instance;`) are therefore cleared by the
// destruction of their object without any code of their own.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}

  // The object, or null when there is none or it has been destroyed.
  T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  // True when this handle once named an object that no longer exists.
  bool destroyed() const { return id_ && get() == nullptr; }
  ObjectId id() const { return id_; }

  bool operator==(const Handle& other) const { return id_ == other.id_; }
  bool operator==(const T* other) const { return get() == other; }

 private:
  ObjectId id_;
};

}  // namespace gv
