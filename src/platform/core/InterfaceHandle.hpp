#pragma once

#include <type_traits>

#include "platform/core/Handle.hpp"
#include "platform/core/Object.hpp"

namespace gv {

// A handle to an engine object seen through one of the interfaces it implements: a lower layer
// keeps a reference to an object of a higher one without naming its class. Like `Handle`, it reads
// as null once the object is gone.
template <class I>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  InterfaceHandle(std::nullptr_t) {}
  // From the object itself, or from the interface alone: the object behind it is then found
  // through its dynamic type.
  template <class T>
  InterfaceHandle(T* object) : object_(ObjectOf(object)), interface_(object) {}
  template <class T>
  InterfaceHandle(const Handle<T>& handle) : InterfaceHandle(handle.get()) {}

  // The interface, or null when there is no object or it has been destroyed.
  I* get() const { return object_ ? interface_ : nullptr; }
  operator I*() const { return get(); }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  template <class T>
  static Object* ObjectOf(T* object) {
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<Object*>(object);
    else
      return dynamic_cast<Object*>(object);
  }

  Handle<Object> object_;
  I* interface_ = nullptr;
};

}  // namespace gv
