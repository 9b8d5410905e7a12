#pragma once

namespace gv {

// How the player stands at a cover point; hasLastCutscene marks the final cut-scene stop.
// Content names the members as written here.
enum class Cover {
  RightSitting = 0,
  LeftSitting = 1,
  RightStanding = 2,
  LeftStanding = 3,
  None = 4,
  hasLastCutscene = 5,
};

}  // namespace gv
