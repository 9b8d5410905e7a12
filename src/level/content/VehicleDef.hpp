#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.hpp"

namespace gv {

// The enemy vehicle with its mounted gun (content/enemies/vehicle.json): its gun's numbers, how it
// drives, and the simple shapes it is drawn with. Sizes are metres, times are seconds.
struct VehicleDef {
  // [SECTION] The gun
  float rotationSpeed = 5;       // turning factor per second of the gun toward the soldier
  float fireRate = 0.1f;         // seconds between shots
  float bulletSpeed = 0.05f;     // seconds a tracer flies
  float burstCooldown = 2;       // seconds of the pause between bursts
  float slowMotionScale = 0.3f;  // the time scale while the wreck burns
  float slowMotionSeconds = 2;   // real time
  float tracerLifetime = 2;      // a tracer is removed this long after its shot
  float tracerJitter = 0.05f;    // metres either way on each axis of the tracer's end
  float tracerOvershoot = 5;     // metres the tracer flies past the soldier
  std::vector<std::string> ShotSoundClips;  // clip names, played in turn

  // [SECTION] Driving
  float moveSpeed = 6;  // metres per second along its route

  // [SECTION] Shapes
  Vector3 bodySize{2.5f, 2.2f, 4.6f};  // the hull, standing on the ground
  Color bodyColour{0.32f, 0.36f, 0.24f, 1};
  Color wreckColour{0.12f, 0.11f, 0.1f, 1};
  float wreckHeight = 0.9f;           // the burnt-out hull sits lower
  float gunHeight = 2.6f;             // the turning gun's pivot above the ground
  Vector3 gunSize{0.5f, 0.4f, 0.7f};  // the gun's housing
  float barrelLength = 1.4f;
  float barrelWidth = 0.12f;
  Color gunColour{0.18f, 0.18f, 0.2f, 1};
  Vector3 tracerSize{0.05f, 0.05f, 0.9f};
  Color tracerColour{1, 0.85f, 0.35f, 1};
  float muzzleFlashSize = 0.35f;
  Color muzzleFlashColour{1, 0.7f, 0.2f, 1};
  float muzzleFlashSeconds = 0.05f;
  float markerHeight = 1.3f;  // the HUD marker's point above the ground: on the hull, where a rocket must go
};

}  // namespace gv
