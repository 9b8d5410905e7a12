#pragma once

#include "player/content/CinematicCamerasDef.hpp"

namespace gv {

class ActionCamBullet;
class BulletCamManager;
class CameraBrain;
class Canvas;
class MovableCrosshair;
class PlayerLevel;

// Builds the gameplay scene's two cinematic cameras from content/cameras/cinematic_cameras.json
// for the controller, which keeps them (bulletCamManager, actionCamBullet):
//   BulletCamManager   BulletCamManager
//     BulletCam        VirtualCamera (OffsetFollow), idle at priority -10
//   ActionCamBullet    ActionCamBullet, whose template makes
//     ActionBullet     TestActionBullet
//       Trail
//       CamPos, BulletFocusPos
//       StartVCam      VirtualCamera riding CamPos, looking at BulletFocusPos
//       BulletVirtualCam  VirtualCamera at the close-up offset, shown near the target
// Call inside the scene's World::Batch, after the soldier and the crosshair are wired.
struct CinematicCamerasBuilder {
  static constexpr int kStartVCamPriority = 90;
  static constexpr int kCloseUpPriority = 95;

  struct Cameras {
    BulletCamManager* bulletCam = nullptr;
    ActionCamBullet* actionCam = nullptr;
  };
  static Cameras Build(const CinematicCamerasDef& def, PlayerLevel* level, MovableCrosshair* crosshair,
                       CameraBrain* brain, Canvas* hudCanvas);
};

}  // namespace gv
