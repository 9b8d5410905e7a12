#pragma once

#include <string>

namespace gv {

class GameObject;
class Transform;

// A weapon's picture for the menu's lists and notices: one image over its parent's whole rect,
// whose sprite is the weapon's picture name. The window draws that picture from the weapon's own
// model (kept to its proportions, centred), so a weapon added to the catalogues gets its picture
// here with nothing drawn by hand.
struct GunPicture {
  static GameObject* Build(const std::string& name, Transform* parent, const std::string& sprite);
};

}  // namespace gv
