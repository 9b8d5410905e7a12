#pragma once

#include "platform/math/Color.hpp"
#include "platform/math/Vector3.hpp"
#include "player/ActionCamSettings.hpp"

namespace gv {

// What BulletCamManager is built from: the camera that follows a rocket fired at an enemy.
struct BulletCamDef {
  ActionCamSettings RPGSettings;
  ActionCamSettings OtherWeaponsSettings;
  float followDuration = 2;               // seconds of real time the view holds after the follow
  Vector3 cameraOffset{0.5f, 0.3f, -2};   // metres from the rocket: right, up, forward
  float maxBulletCamTime = 5;             // seconds of real time before the fail-safe ends it
};

// What ActionCamBullet is built from: the final kill's slow flight.
struct ActionCamDef {
  float speed = 5;                          // metres per real second until the speed-up
  float increasedspeed = 50;                // metres per real second after it
  float increaseSpeedBulletThreshold = 40;  // metres flown before the speed-up
  float changeCameraThreshold = 1;          // metres left when the close-up takes over
  float removeFollowingThreshold = 10;      // metres left from which time runs normally again
  float distanceThreshold = 1;              // metres left at which the bullet arrives
  float delayyyyyyy = 0.01f;                // seconds of real time frozen before the flight
  float runtimeAnimatorSpeed = 1;           // the soldier's animation speed meanwhile
  float blendValueOfBrainCamera = 0;        // seconds: the brain's blend onto the bullet (0 cuts)
};

// content/cameras/cinematic_cameras.json: the rocket's following camera, the final kill's action
// camera, and the action bullet they fly with. What player/CinematicCamerasBuilder reads.
struct CinematicCamerasDef {
  struct BulletCam : BulletCamDef {
    float fieldOfView = 50;  // degrees, vertical: the following camera's lens
  };
  using ActionCam = ActionCamDef;
  // The action bullet's two cameras, placed in the bullet's own frame (right, up, forward).
  struct ActionBullet {
    Vector3 CamPos{0.35f, 0.12f, -0.9f};        // metres: where the leaving camera rides
    Vector3 BulletFocusPos{0, 0, 1.5f};         // metres: what both cameras look at
    Vector3 closeUpOffset{0.6f, 0.2f, 2.5f};    // metres: where the close-up camera waits
    float startFieldOfView = 40;                // degrees
    float closeUpFieldOfView = 35;              // degrees
    Vector3 size{0.025f, 0.025f, 0.09f};        // metres: the round as drawn (across, across, long)
    Color color{0.85f, 0.65f, 0.3f, 1};         // brass
  };

  BulletCam bulletCam;
  ActionCam actionCam;
  ActionBullet actionBullet;
};

}  // namespace gv
