#pragma once

#include <vector>

#include "platform/math/Matrix4x4.hpp"

namespace gv {

// The scene's static boxes as volumes a point can be inside. The renderer culls the faces turned
// away from the camera, which are never seen from outside a closed box; from inside one (a camera
// sliding low through the ground, or its near plane cutting into a wall) they are all that is
// seen, so the frame then draws the inner faces of those boxes too. Pure: no GL.
class BoxVolumes {
 public:
  // Each box is the unit cube (-0.5 .. 0.5 on each axis) through its model into the world.
  void Set(const std::vector<Matrix4x4>& models);
  // The boxes (indices into the models given to Set) that `point` (world metres) is inside, each
  // box grown by `margin` metres on every side.
  std::vector<int> Containing(const Vector3& point, float margin) const;

 private:
  struct Volume {
    Matrix4x4 worldToBox;  // world to the unit cube's space
    Vector3 size;          // metres along each of the box's axes
    int index;             // into the models given to Set
  };
  std::vector<Volume> volumes_;
};

}  // namespace gv
