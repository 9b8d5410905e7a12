#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Math.hpp"
#include "platform/tween/Tween.hpp"
#include "player/EffectPoolItem.hpp"

namespace gv {

// Impact effects by name ("Blood", "Concrete", "Metal", "Explosion" and whatever else the scene
// lists), made once and reused: an effect is shown for `Effectduration` seconds of game time and
// then taken back. It also plays the rocket blast and deals its area damage.
class EffectPool : public Behaviour {
 public:
  static inline Handle<EffectPool> Instance;  // the first pool made

  float Effectduration = 1.5f;  // seconds of game time an effect stays shown
  Handle<Transform> Parent;     // holds every pooled effect; the pool's own object when unset
  std::vector<EffectPoolItem> effectItems;
  ObjectTemplate RPGBulletEffect;  // the rocket blast; none: no blast look and no blast damage
  float blastRadius = 5;           // metres around the rocket that the blast damages
  std::map<std::string, std::deque<Handle<GameObject>>> poolDictionary;  // ready effects by name

  // Shows an effect of that name at `position` with `rotation` and returns it, or null for a
  // name the pool does not hold (nothing is shown). When every effect of the name is shown, the
  // one shown longest ago is taken over: its earlier return is cancelled and a new one scheduled.
  GameObject* GetEffect(const std::string& effectName, const Vector3& position, const Quaternion& rotation);
  // The rocket blast at `position`: its effect, and grenade damage to every enemy hit zone
  // within `blastRadius`, once per zone collider. Nothing at all without `RPGBulletEffect`.
  void GetRPGBulletHitEffect(const Vector3& position);

  // How callers turn an impact effect: surface effects ("Concrete", "Metal") look along the
  // surface `normal`; "Blood" uses the look rotation of the hit `point`'s position vector (none
  // at the origin); "Explosion" and every other name use no rotation.
  static Quaternion ImpactRotation(const std::string& effectName, const Vector3& point,
                                   const Vector3& normal);

  // Effects of a name on show now, shown longest ago first (for the dump and tests).
  std::vector<GameObject*> ShownEffects(const std::string& effectName) const;

 protected:
  void Awake() override;

 private:
  struct Shown {
    Handle<GameObject> effect;
    Tween returnCall;  // the scheduled return, killed when the effect is taken over
  };

  GameObject* TakeReady(std::deque<Handle<GameObject>>& queue);
  GameObject* TakeOver(const std::string& effectName);
  void ReturnEffect(const std::string& effectName, Handle<GameObject> effect);
  void DamageHitZones(const Vector3& position);

  std::map<std::string, std::deque<Shown>> shown_;
};

}  // namespace gv
