#pragma once

#include "level/content/BoxDef.hpp"
#include "platform/core/Component.hpp"

namespace gv {

class GameObject;

// A solid box of a level's own geometry (ground, a wall, a crate): the authored box kept on its
// object, for the renderer, beside the box collider that shots and grenades
// hit. The object also carries the box's position, rotation and surface tag ("Concrete", "Metal").
class GeometryBox final : public Component {
 public:
  BoxDef box;

  // Makes `object` the box: its pose, its tag, this component and a static collider of its size.
  static GeometryBox* AddTo(GameObject* object, const BoxDef& box);
};

}  // namespace gv
