#pragma once

#include <functional>

#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Transform.hpp"
#include "level/content/AirstrikeDef.hpp"
#include "platform/math/Math.hpp"

namespace gv {

struct AirstrikeFlight;
class AudioSource;
class GameplayHandler;
class ParentConstraint;
class PlaneController;

// Makes one plane, a scene root, ready to be placed and initialised.
using PlaneTemplate = std::function<PlaneController*()>;

// The airstrike of the gameplay scene. The HUD button calls CallAirstrike: it spends a stored
// airstrike (the first one of the game is free, the tutorial's), or offers a rewarded ad that
// grants two when none is left, then sends planeCount planes, one every 0.5 s after a second's
// wait, from behind the target marker over it and past the soldier. The marker (EnemyPos) rides
// on the current stop's airstrike point through a parent constraint whose source the level
// object replaces at each stop (UpdatePCSource).
//
// It refuses no press by itself beyond the soldier aiming or firing (and being dead): the
// button's lock and cool-down are the HUD's (GameplayHandler).
class AirstrikeManager : public Behaviour, public AirstrikeManagerDef {
 public:
  static constexpr float kPlanesAfterSeconds = 1;    // game time from the call to the first plane
  static constexpr float kBetweenPlanesSeconds = 0.5f;
  static constexpr int kAirstrikesPerAd = 2;          // the stock a granted ad sets

  PlaneTemplate planeTemplate;
  Handle<Transform> player;
  Handle<Transform> EnemyPos;  // the target marker
  Handle<AudioSource> PlanesAudioSource;
  Handle<GameplayHandler> gameplayHandler;
  Handle<ParentConstraint> enemyParentConstraint;
  Handle<Transform> newSource;
  int sourceIndex = 0;

  void CallAirstrike();
  void UpdatePCSource(Transform* enemyTransform);

  // Where plane `index` of an airstrike starts and leaves, from the marker and the soldier as
  // they stand now.
  Vector3 PlaneStart(int index) const;
  Vector3 PlaneExit() const;

 private:
  AirstrikeFlight flight() const;
  GameplayHandler* handler() const;
  void RewardedAirstrike();
  void Launch();
  Routine LaunchPlanes(Vector3 target);
};

}  // namespace gv
