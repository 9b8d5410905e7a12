#pragma once

#include <vector>

#include "platform/math/Vector3.hpp"

namespace gv {

// content/airstrike.json: the gameplay scene's airstrike, its plane and its missile. What the
// airstrike builder hands to AirstrikeManager, PlaneController and Missile; the defaults are
// theirs. The marker's height comes from the levels' airstrike points.
struct AirstrikeDef {
  struct Plane {
    float startDroppingDistance = 20;  // metres, 3D, from the plane to the target
    float _missileDropInterval = 0.8f;  // seconds
    float forHowLongDropmissile = 2;    // seconds
    Vector3 missileSpawnOffset{0, -1, 0};  // metres, plane frame: where missiles leave it
    Vector3 bodySize{1.6f, 1.2f, 9};       // metres: the fuselage, drawn in the window
    float wingSpan = 11;                   // metres
  };
  struct MissileBody {
    float explosionRadius = 5;  // metres
    float explosionForce = 500;
    float dropRadius = 5;       // metres
    float launchForce = 10;     // newton seconds
    float downForce = 10;       // newton seconds
    float ArcEffectLift = 0.5f;
    float radius = 0.2f;        // metres, the sphere collider: small enough to leave a streak
    float mass = 1;             // kilograms
    std::vector<int> damageLayers{0, 10};  // physics layers the blast reaches
  };

  int planeCount = 3;
  float planeSpacing = 15;               // metres
  float planeSpeed = 50;                 // metres per second
  float spawnDistanceBehindPlayer = 50;  // metres
  float flightHeight = 80;               // metres
  float exitDistance = 60;               // metres
  Plane plane;
  MissileBody missile;
};

}  // namespace gv
