#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"

namespace gv {

// The objects of a built tree by name, inactive ones included, for scene builders that wire
// fields to authored objects ("PauseButton" -> the field `PauseButton`). A name asked for and
// missing is logged once with the tree's name, and reads as null: the game skips missing
// optional references.
class ObjectIndex {
 public:
  ObjectIndex() = default;
  explicit ObjectIndex(GameObject* root) { Add(root); }
  void Add(GameObject* root);

  GameObject* Get(const std::string& name) const;
  template <class T>
  T* Component(const std::string& name) const {
    GameObject* o = Get(name);
    return o ? o->GetComponent<T>() : nullptr;
  }
  bool Has(const std::string& name) const { return byName_.count(name) != 0; }

 private:
  std::unordered_map<std::string, GameObject*> byName_;
  std::vector<std::string> roots_;
};

}  // namespace gv
