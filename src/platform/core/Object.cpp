#include "platform/core/Object.hpp"

#include <vector>

namespace gv {
namespace {

// One registry for the process. Slot 0 is never used so that a zero id is null.
struct Registry {
  struct Entry {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  std::vector<Entry> entries{Entry{}};
  std::vector<uint32_t> freeSlots;
  uint32_t live = 0;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

Object::Object() {
  Registry& r = TheRegistry();
  uint32_t slot;
  if (!r.freeSlots.empty()) {
    slot = r.freeSlots.back();
    r.freeSlots.pop_back();
  } else {
    slot = static_cast<uint32_t>(r.entries.size());
    r.entries.push_back({});
  }
  r.entries[slot].object = this;
  id_ = {slot, r.entries[slot].generation};
  ++r.live;
}

Object::~Object() {
  Registry& r = TheRegistry();
  Registry::Entry& e = r.entries[id_.slot];
  e.object = nullptr;
  ++e.generation;
  if (e.generation == 0) e.generation = 1;  // wrapped: zero stays reserved for null
  r.freeSlots.push_back(id_.slot);
  --r.live;
}

Object* Object::Resolve(ObjectId id) {
  if (!id) return nullptr;
  Registry& r = TheRegistry();
  if (id.slot >= r.entries.size()) return nullptr;
  const Registry::Entry& e = r.entries[id.slot];
  return e.generation == id.generation ? e.object : nullptr;
}

uint32_t Object::LiveCount() { return TheRegistry().live; }

}  // namespace gv
