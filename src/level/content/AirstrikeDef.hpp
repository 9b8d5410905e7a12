#pragma once

#include <vector>

#include "platform/math/Vector3.hpp"

namespace gv {

// What AirstrikeManager is built from: how many planes fly, and where.
struct AirstrikeManagerDef {
  int planeCount = 3;
  float planeSpacing = 15;               // metres between neighbouring planes, sideways
  float planeSpeed = 50;                 // metres per second
  float spawnDistanceBehindPlayer = 50;  // metres behind the target marker, along its facing
  float flightHeight = 80;               // metres: above the marker at the start, absolute at the exit
  float exitDistance = 60;               // metres past the soldier
};

// What PlaneController is built from: when and how long a plane drops its missiles.
struct PlaneDropDef {
  float startDroppingDistance = 20;   // metres, 3D, from the plane to the target
  float _missileDropInterval = 0.8f;  // seconds of game time
  float forHowLongDropmissile = 2;    // seconds of game time
};

// What Missile is built from: its push toward the target and its blast.
struct MissileDef {
  float explosionRadius = 5;   // metres
  float explosionForce = 500;  // kept with the missile's tuning; nothing is pushed by the blast
  float dropRadius = 5;        // metres: the scatter of the aim point around the marker
  float launchForce = 10;      // impulse, newton seconds: toward the aim point
  float downForce = 10;        // impulse, newton seconds: downward
  float ArcEffectLift = 0.5f;  // share of launchForce given upward
};

// content/airstrike.json: the gameplay scene's airstrike, its plane and its missile. What the
// airstrike builder hands to AirstrikeManager, PlaneController and Missile, each of which holds
// its part above. The marker's height comes from the levels' airstrike points.
struct AirstrikeDef : AirstrikeManagerDef {
  struct Plane : PlaneDropDef {
    Vector3 missileSpawnOffset{0, -1, 0};  // metres, plane frame: where missiles leave it
    Vector3 bodySize{1.6f, 1.2f, 9};       // metres: the fuselage, drawn in the window
    float wingSpan = 11;                   // metres
  };
  struct MissileBody : MissileDef {
    float radius = 0.2f;  // metres, the sphere collider: small enough to leave a streak
    float mass = 1;       // kilograms
    std::vector<int> damageLayers{0, 10};  // physics layers the blast reaches
  };

  Plane plane;
  MissileBody missile;
};

}  // namespace gv
