#pragma once

#include <string>
#include <vector>

#include "platform/graphics/ModelPart.hpp"

namespace gv {

// The pictures of what the game hands out besides its guns (cash, gold, grenades, medkits, the
// airstrike): each a small model, drawn in the same style as the weapons' pictures, and the
// sprite names the layouts and the reward tables call it by.
//
//   content/weapons/items.json
struct ItemPicturesDef {
  struct Item {
    std::string name;
    std::vector<std::string> sprites;
    ModelParts shape;
  };
  std::vector<Item> items;
};

}  // namespace gv
