#pragma once

namespace gv {

// How one kind of bullet camera plays: the slow motion while it follows, and how close to its
// target the followed shot comes before the view lets go.
struct ActionCamSettings {
  float slowMoFactor = 0.3f;           // time scale while the camera follows
  float stopDistanceFromTarget = 2;    // metres between shot and target that end the follow
};

}  // namespace gv
