#pragma once

#include <deque>

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "player/PlayerLevel.hpp"
#include "player/ObjectTemplate.hpp"

namespace gv {

class EffectPool;

// The player's visible bullets, kept in a queue and reused, and the launcher's rockets, made one
// per shot. Bullets are decoration: the weapon resolves its hits along the aim ray; only a
// rocket's blast deals damage (EffectPool).
class BulletPool : public Behaviour {
 public:
  static inline Handle<BulletPool> Instance;

  BulletTemplate bulletTemplate;
  BulletTemplate RPGbulletTemplate;
  Handle<Transform> Parent;  // holds every bullet and rocket; the pool's own object when unset
  int poolSize = 20;         // bullets made when the pool is created
  InterfaceHandle<PlayerLevel> gameplayHandler;
  Handle<EffectPool> effectPool;
  std::deque<Handle<GameObject>> bulletPool;  // hidden bullets ready for use, front first

  // A hidden bullet for the weapon to place and show; the pool grows when none is ready.
  GameObject* GetBullet();
  // A new hidden rocket; rockets are never queued. Null without a rocket template.
  GameObject* CreateRPGBullet();
  // Hides the bullet and queues it again.
  void ReturnBullet(GameObject* bullet);
  // Hides every bullet and rocket in flight at once (the action camera starts) ...
  void ReturnAllBullets();
  // ... and shows them again, each launched anew from where it is; queued bullets stay hidden.
  void ResumeAllBullets();
  // The rocket's blast where it is, the weapon's shake, and the rocket's end.
  void DestroyRPGBBuulet(GameObject* bullet);

 protected:
  void Awake() override;

 private:
  // A copy of `made`'s template, wired to this pool and hidden; null when the template is empty.
  BulletProjectile* Make(const BulletTemplate& made, bool isRocket);
  bool CreateBullet();
};

}  // namespace gv
