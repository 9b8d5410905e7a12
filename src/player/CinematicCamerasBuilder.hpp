#pragma once

#include "player/content/CinematicCamerasDef.hpp"

namespace gv {

class ActionCamBullet;
class BulletCamManager;
class CameraBrain;
class Canvas;
class GameplayHandler;

// Builds the gameplay scene's two cinematic cameras from content/cameras/cinematic_cameras.json
// and hands them to the controller (bulletCamManager, actionCamBullet):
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

  static void Build(const CinematicCamerasDef& def, GameplayHandler& gameplayHandler, CameraBrain* brain,
                    Canvas* hudCanvas);
};

}  // namespace gv
