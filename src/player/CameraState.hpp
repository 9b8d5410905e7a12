#pragma once

namespace gv {

// Which camera set-up a stop asks of the gameplay rig. The rig keeps its data in another order
// (see CamFollow::SwitchCameraStateData).
enum class CameraState { StandingLeft = 0, StandingRight = 1, SittingLeft = 2, SittingRight = 3, BriefcaseOpening = 4 };

}  // namespace gv
