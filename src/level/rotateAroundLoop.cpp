/*
 * Turns its object by three fixed angles on each Update.
 */
#include "level/rotateAroundLoop.hpp"

#include "platform/core/Transform.hpp"

namespace gv {

void rotateAroundLoop::Update() { transform()->Rotate(Vector3(SpeedX, SpeedY, SpeedZ)); }

}  // namespace gv
