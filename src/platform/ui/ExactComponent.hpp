#pragma once

#include <type_traits>

#include "platform/core/GameObject.hpp"
#include "platform/core/TypeSlot.hpp"

namespace gv {

// The component of exactly the final class T on the object, found by comparing type slots rather
// than by dynamic_cast: the canvas walk asks this of every object on every frame and every
// raycast, and a failed dynamic_cast through the widgets' several bases costs many times more.
template <class T>
T* ExactComponent(const GameObject* object) {
  static_assert(std::is_final_v<T>, "ExactComponent finds final classes only; use GetComponent");
  const size_t wanted = TypeSlot::Of<T>();
  for (const auto& c : object->components())
    if (c->exactType() == wanted && !c->destroyPending()) return static_cast<T*>(c.get());
  return nullptr;
}

}  // namespace gv
