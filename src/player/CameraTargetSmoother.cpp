#include "player/CameraTargetSmoother.hpp"

namespace gv {

void CameraTargetSmoother::Awake() { tempSmoothSpeed = smoothSpeed; }
void CameraTargetSmoother::Start() {}
void CameraTargetSmoother::LateUpdate() {}
void CameraTargetSmoother::SwitchSmoothSpeedToCover() { smoothSpeed = smoothSpeedWhenInCover; }
void CameraTargetSmoother::SwitchSmoothSpeedToRunning() { smoothSpeed = tempSmoothSpeed; }

}  // namespace gv
