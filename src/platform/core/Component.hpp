#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Object.hpp"

namespace gv {

class GameObject;
class Transform;

// Something attached to a game object: its transform, or a behaviour of the game.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // TypeSlot::Of<T>() of the class it was created as (AddComponent<T>): its exact class, compared
  // without RTTI.
  size_t exactType() const { return exactType_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  size_t exactType_ = ~size_t{0};
};

}  // namespace gv
