#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.hpp"

namespace gv {

// One piece of a small model made of shapes (a gun, a medkit, a coin), in the model's own frame:
// metres, +X right, +Y up, +Z forward. A box spans `size`; a cylinder is round across X and Y and
// runs along Z (a barrel, a tube). `tilt` turns the piece about its own X axis, degrees, positive
// dipping its front end (a raked magazine, a swept stock). The same parts are drawn in the world,
// on the arsenal's turntable and into the item pictures, so a thing looks alike everywhere.
struct ModelPart {
  enum class Form { Box, Cylinder };
  std::string name;
  Form form = Form::Box;
  Vector3 center = Vector3::zero;
  Vector3 size = Vector3::one;
  float tilt = 0;  // degrees about X
  Color color = Color::white;

  // The rotation and the scale that take the renderers' unit shape (a cube, or a cylinder along
  // Y of diameter 1) onto this piece.
  Quaternion UnitRotation() const {
    const Quaternion t = Quaternion::Euler(tilt, 0, 0);
    return form == Form::Cylinder ? t * Quaternion::Euler(90, 0, 0) : t;
  }
  Vector3 UnitScale() const { return form == Form::Cylinder ? Vector3(size.x, size.z, size.y) : size; }
};

using ModelParts = std::vector<ModelPart>;

}  // namespace gv
