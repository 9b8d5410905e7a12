#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Transform.hpp"

namespace gv {

class VirtualCamera;

// On the action bullet's template: the parts of the bullet the action camera drives.
class TestActionBullet : public Behaviour {
 public:
  Handle<GameObject> Trail;                // the bullet's trail, hidden on arrival
  Handle<GameObject> StartVCam;            // the camera that rides the bullet out of the muzzle
  Handle<VirtualCamera> bulletVirtualCam;  // the close-up that waits for the bullet near its target
  Handle<Transform> CamPos;                // where the riding camera sits
  Handle<Transform> BulletFocusPos;        // what both cameras look at, just ahead of the bullet
};

}  // namespace gv
