#include "player/CamFollow.hpp"

namespace gv {

void CamFollow::Awake() {}
void CamFollow::SwitchCameraStateData(CameraState) {}
void CamFollow::FocusOnPlayerWhenChangingCover() {}
void CamFollow::ZoomIn() {}
void CamFollow::ZoomOut() {}
void CamFollow::RotateCameraDegrees(float) {}
void CamFollow::UpdateCameraState() {}
void CamFollow::SwitchToRightShoulder() {}
void CamFollow::SwitchToLeftShoulder() {}
bool CamFollow::transitionRunning() const { return false; }

}  // namespace gv
