#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "player/ObjectTemplate.hpp"

namespace gv {

// Tagged ring pools of objects for the destructible props. A spawn shows the object at the
// front, places it and puts it straight back at the end: this pool never hides anything, so
// an object the caller leaves shown comes round again, still shown, `size` spawns later.
class ObjectPooler : public Behaviour {
 public:
  struct Pool {
    std::string tag;
    ObjectTemplate objectTemplate;  // (`template` is a word of C++)
    int size = 0;
  };

  static inline Handle<ObjectPooler> Instance;

  std::vector<Pool> pools;  // tags must be distinct; a repeated tag is logged and skipped
  std::map<std::string, std::deque<Handle<GameObject>>> poolDictionary;

  // The next object of the tag, shown at `position` with `rotation`; null for a tag with no
  // pool or an empty one (also before the pooler's first frame, when the pools are made).
  GameObject* SpawnFromPool(const std::string& tag, const Vector3& position, const Quaternion& rotation);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace gv
