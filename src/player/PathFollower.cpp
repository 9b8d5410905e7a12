#include "player/PathFollower.hpp"

namespace gv {

void PathFollower::Awake() {}
void PathFollower::Start() {}
void PathFollower::Update() {}
void PathFollower::StartFollowing() {}
void PathFollower::StopFollowing() {}
void PathFollower::MoveToNextWaypoint() {}
void PathFollower::StartJumpOver() {}
void PathFollower::StartSlide() {}
void PathFollower::StopSlide() {}
void PathFollower::AutoFireCode() {}

}  // namespace gv
