#pragma once

#include <string>
#include <vector>

#include "platform/graphics/ModelPart.hpp"

namespace gv {

struct PlayerContent;

// Every item picture the window draws from a model, with the sprite names that show it: each
// gun of the catalogues (its arsenal sprite, and "RifleIcon<i>" / "ShotgunIcon<i>" as the reward
// tables name the weapon of index i), the launcher ("LauncherIcon"), and the items of
// content/weapons/items.json by their own names. A weapon whose content gives no shape gets its
// kind's plain shape, so every weapon has a picture.
struct ItemPictureList {
  struct Entry {
    std::vector<std::string> names;
    ModelParts parts;
  };
  static std::vector<Entry> Of(const PlayerContent& content);
  // The sprite name the reward tables give the weapon of `index` of a family ("Rifle", "Shotgun").
  static std::string RewardSprite(const std::string& family, size_t index);
};

}  // namespace gv
