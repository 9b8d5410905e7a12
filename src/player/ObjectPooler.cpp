/*
 * Start fills one queue per tag, and SpawnFromPool rotates it: front out, shown, back in. Entries
 * are handles, so an object destroyed elsewhere reads as null and is dropped on reaching the
 * front, which shrinks the pool for good.
 */
#include "player/ObjectPooler.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void ObjectPooler::Awake() { Instance = this; }

void ObjectPooler::Start() {
  for (const Pool& pool : pools) {
    if (poolDictionary.contains(pool.tag)) {
      Log::Warning(
          Cat("ObjectPooler: the tag \"", pool.tag, "\" is pooled twice; the second pool is skipped"));
      continue;
    }
    std::deque<Handle<GameObject>>& queue = poolDictionary[pool.tag];
    // A missing template leaves an empty queue, which still claims the tag.
    for (int i = 0; i < pool.size && pool.objectTemplate; ++i) {
      GameObject* object = pool.objectTemplate(nullptr);
      if (object == nullptr) break;
      object->SetActive(false);
      queue.push_back(object);
    }
  }
}

GameObject* ObjectPooler::SpawnFromPool(const std::string& tag, const Vector3& position,
                                        const Quaternion& rotation) {
  auto it = poolDictionary.find(tag);
  if (it == poolDictionary.end()) return nullptr;
  std::deque<Handle<GameObject>>& queue = it->second;
  while (!queue.empty() && queue.front().get() == nullptr) queue.pop_front();  // lost with its scene
  if (queue.empty()) return nullptr;
  Handle<GameObject> front = queue.front();
  queue.pop_front();
  GameObject* object = front.get();
  // Placed before it is shown, so that its OnEnable finds it where it appears.
  object->transform()->SetPositionAndRotation(position, rotation);
  object->SetActive(true);
  // With A and B pooled, three spawns give A, B, A, the last one moved even if still in use.
  queue.push_back(front);
  return object;
}

}  // namespace gv
