#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/math/Math.hpp"

namespace gv {

// A visible unit shape that moves with its transform and has no physics of its own: a bullet
// flown by a camera sequence, a plane crossing the sky, a prop's staged piece. Plain data for a
// renderer: the shape is drawn at the transform's pose, scaled by its world scale times `size`.
class MeshShape : public Behaviour {
 public:
  enum class Form { Cube, Sphere, Cylinder };
  Form form = Form::Cube;
  Vector3 size = Vector3::one;  // metres along the object's own axes, before its scale
  Color color = Color::white;
  bool castsShadow = true;
};

}  // namespace gv
