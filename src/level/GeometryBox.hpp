#pragma once

#include "level/content/BoxDef.hpp"
#include "platform/core/Component.hpp"

namespace gv {

// A solid box of a level's own geometry (a cover wall, a crate): the authored box kept on its
// object, whose position, rotation and tag ("Concrete" or "Metal") it also gives. Colliders are
// made from it once physics exists.
class GeometryBox final : public Component {
 public:
  BoxDef box;
};

}  // namespace gv
