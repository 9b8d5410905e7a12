#pragma once

#include <string>

namespace gv {

// The gameplay camera's shoulder offsets and lens for one kind of cover, out of aim and in aim.
// Authored in content/cameras/.
struct CameraStateData {
  std::string Name;
  float ZoomOutDistance = 0, ZoomInDistance = 0;      // metres, forward component of the offset
  float ZoomOutHeight = 0, ZoomInHeight = 0;          // metres, up component
  float ZoomOutRightShift = 0, ZoomInRightShift = 0;  // metres, right component
  float ZoomOutFOV = 60, ZoomInFOV = 60;              // vertical, degrees
  // Degrees the view turns right of the soldier's heading (negative: left), orbiting him, so the
  // fan of the stop's enemies sits clear of the HUD's buttons on the right.
  float ZoomOutTurn = 0, ZoomInTurn = 0;
};

}  // namespace gv
