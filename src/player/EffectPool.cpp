#include "player/EffectPool.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/tween/DOVirtual.hpp"
#include "player/BlastDamage.hpp"

namespace gv {

void EffectPool::Awake() {
  if (!Instance) Instance = this;
  if (!Parent) Parent = transform();
  for (const EffectPoolItem& item : effectItems) {
    std::deque<Handle<GameObject>> queue;  // a later item of the same name replaces this queue
    for (int i = 0; i < item.size && item.effectTemplate; ++i) {
      GameObject* effect = item.effectTemplate(Parent.get());
      if (effect == nullptr) break;
      effect->SetActive(false);
      queue.push_back(effect);
    }
    poolDictionary[item.effectName] = std::move(queue);
  }
}

GameObject* EffectPool::TakeReady(std::deque<Handle<GameObject>>& queue) {
  while (!queue.empty()) {
    GameObject* effect = queue.front().get();
    queue.pop_front();
    if (effect != nullptr && !effect->destroyPending()) return effect;
  }
  return nullptr;
}

// Taking over the holder's first child instead would pick an effect of another name or
// one still queued: it then sat in two queues, or was shown while still waiting in one. Taking
// the oldest shown effect of the same name keeps every effect in exactly one place.
GameObject* EffectPool::TakeOver(const std::string& effectName) {
  auto it = shown_.find(effectName);
  if (it == shown_.end()) return nullptr;
  while (!it->second.empty()) {
    Shown oldest = std::move(it->second.front());
    it->second.pop_front();
    oldest.returnCall.Kill();
    GameObject* effect = oldest.effect.get();
    if (effect != nullptr && !effect->destroyPending()) {
      effect->SetActive(false);  // shown anew below, so that its particles start again
      return effect;
    }
  }
  return nullptr;
}

GameObject* EffectPool::GetEffect(const std::string& effectName, const Vector3& position,
                                  const Quaternion& rotation) {
  auto queue = poolDictionary.find(effectName);
  if (queue == poolDictionary.end()) {
    Log::Once(Cat("EffectPool.Unknown.", effectName),
              Cat("EffectPool.GetEffect: no effect named \"", effectName, "\"; nothing is shown"));
    return nullptr;
  }
  GameObject* effect = TakeReady(queue->second);
  if (effect == nullptr) effect = TakeOver(effectName);
  if (effect == nullptr) return nullptr;  // an item of size 0
  effect->transform()->SetPositionAndRotation(position, rotation);
  effect->SetActive(true);
  Handle<GameObject> handle = effect;
  Tween returnCall = DOVirtual::DelayedCall(Effectduration, [this, effectName, handle] {
                       ReturnEffect(effectName, handle);
                     }).SetTarget(this);
  shown_[effectName].push_back({handle, returnCall});
  return effect;
}

void EffectPool::ReturnEffect(const std::string& effectName, Handle<GameObject> effect) {
  std::deque<Shown>& shown = shown_[effectName];
  auto it = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.effect == effect; });
  if (it != shown.end()) shown.erase(it);
  GameObject* object = effect.get();
  if (object == nullptr) return;
  object->SetActive(false);
  poolDictionary[effectName].push_back(effect);
}

Quaternion EffectPool::ImpactRotation(const std::string& effectName, const Vector3& point,
                                      const Vector3& normal) {
  const bool surface = effectName == "Concrete" || effectName == "Metal";
  const Vector3 look = surface ? normal : effectName == "Blood" ? point : Vector3::zero;
  return look == Vector3::zero ? Quaternion::identity : Quaternion::LookRotation(look);
}

std::vector<GameObject*> EffectPool::ShownEffects(const std::string& effectName) const {
  std::vector<GameObject*> found;
  auto it = shown_.find(effectName);
  if (it == shown_.end()) return found;
  for (const Shown& s : it->second)
    if (GameObject* effect = s.effect.get()) found.push_back(effect);
  return found;
}

void EffectPool::GetRPGBulletHitEffect(const Vector3& position) {
  if (!RPGBulletEffect) return;
  GameObject* blast = RPGBulletEffect(nullptr);
  if (blast != nullptr) {
    blast->transform()->SetPositionAndRotation(position, Quaternion::identity);
    Handle<GameObject> handle = blast;
    DOVirtual::DelayedCall(Effectduration, [handle] {
      if (GameObject* b = handle.get()) GameObject::Destroy(b);
    }).SetTarget(blast);
  }
  DamageHitZones(position);
}

void EffectPool::DamageHitZones(const Vector3& position) {
  // A mounted gun in range is destroyed, whatever part of its vehicle the blast reaches.
  BlastDamage::Apply(position, blastRadius, BlastDamage::Guns::Destroyed);
}

}  // namespace gv
