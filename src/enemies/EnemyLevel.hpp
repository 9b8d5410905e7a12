#pragma once

#include "platform/core/InterfaceHandle.hpp"

namespace gv {

class CharacterActions;
class EffectPool;
class MovableCrosshair;
class RouteStop;
class Spawner;
class Transform;

// What the enemies ask of the controller of the level being played. The controller implements
// it and registers itself as `current` when it wakes; every call is safe without one (a test
// world of enemies alone).
class EnemyLevel {
 public:
  static inline InterfaceHandle<EnemyLevel> current;

  virtual CharacterActions* Soldier() const = 0;
  virtual MovableCrosshair* Crosshair() const = 0;
  virtual EffectPool* ImpactEffects() const = 0;
  virtual Transform* AimReference() const = 0;  // where the enemies aim at the soldier
  // The route of the level object: the stop the soldier is at or running to (none without a level
  // object), and the index of a stop on the route (the last that matches; -1 without one).
  virtual RouteStop* CurrentStop() const = 0;
  virtual int StopIndexOf(const RouteStop* stop) const = 0;
  virtual void CountHeadshot() = 0;  // a head-shot kill in this level
  virtual Spawner* FloatingTexts() const = 0;    // the damage numbers over a hit enemy
  virtual int RevivesUsed() const = 0;           // in this level
  virtual void ShowKillBadge(bool headshot) = 0;
  virtual void IncreaseDefeatedEnemies() = 0;
  virtual void VibrateDevice(int duration) = 0;  // milliseconds
  // The first alert of a fight: the second gameplay music and the voice-over.
  virtual void OnFightAlert() = 0;

 protected:
  ~EnemyLevel() = default;
};

}  // namespace gv
