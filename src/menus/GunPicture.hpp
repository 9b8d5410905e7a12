#pragma once

#include <string>
#include <vector>

#include "player/GunModel.hpp"

namespace gv {

class GameObject;
class Transform;

// A weapon's picture for the menu's lists and notices: its model seen from the side, each part a
// flat shape, drawn light on the dark panels. The picture fills its parent's rect, keeps the gun's
// proportions for a parent of the given width / height, and follows the parent when it is resized.
struct GunPicture {
  static GameObject* Build(const std::string& name, Transform* parent, const std::vector<GunModel::Part>& parts,
                           float parentAspect);
};

}  // namespace gv
