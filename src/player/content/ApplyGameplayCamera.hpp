#pragma once

namespace gv {

class CamFollow;
class CameraTargetSmoother;
struct GameplayCameraDef;

// Hands the loaded camera set-up to the rig: the five camera data entries, the transition speed
// and the aim-weight rise. The selected entry is left as it is; the first cover arrival picks one.
void ApplyGameplayCamera(const GameplayCameraDef& def, CamFollow& camFollow);

// The smoother's two speeds; the running speed is also what SwitchSmoothSpeedToRunning returns to.
void ApplyGameplayCamera(const GameplayCameraDef& def, CameraTargetSmoother& smoother);

}  // namespace gv
