#pragma once

#include "level/content/DummyTargetDef.hpp"

namespace gv {

class DummyTarget;
class GameObject;

// Makes an authored opponent of the tutorial level a practice target from the template:
//   <target>     DummyTarget, a box collider tagged "Enemy" standing on the base, an audio
//                source, the pop-up (a TweenAnimation rising from tipped back)
//     Board      the visible board (MeshShape)
//     TextAnchor where damage numbers appear, at the board's top
// The object keeps its authored pose as the upright one; it should be inactive, so that the
// pop-up starts when its stop lets it in.
class DummyTargetBuilder {
 public:
  // Degrees about x before the pop-up: tipped back nearly flat (not quite 90, where its Euler
  // angles would lose the yaw).
  static constexpr float kLyingAngle = -80;

  static DummyTarget* Make(GameObject* target, const DummyTargetDef& def);
};

}  // namespace gv
