#include "platform/core/ObjectIndex.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void ObjectIndex::Add(GameObject* root) {
  if (!root) return;
  roots_.push_back(root->name);
  std::vector<GameObject*> pending{root};
  while (!pending.empty()) {
    GameObject* o = pending.back();
    pending.pop_back();
    // The first object of a name wins: builders keep names unique, and a clash is the builder's bug.
    if (!byName_.emplace(o->name, o).second) Log::Once(Cat("index-dup:", o->name), Cat("two objects named ", o->name));
    for (Transform* child : o->transform()->children()) pending.push_back(child->gameObject());
  }
}

GameObject* ObjectIndex::Get(const std::string& name) const {
  auto it = byName_.find(name);
  if (it != byName_.end()) return it->second;
  Log::Once(Cat("index-missing:", name), Cat("no object named ", name, " under ", roots_.empty() ? "" : roots_[0]));
  return nullptr;
}

}  // namespace gv
