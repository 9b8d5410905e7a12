/*
 * Flattens the player content into one list of pictures: rifles, shotguns, the launcher, then the
 * other items. Guns get their parts through GunModel::Parts, while items bring their own.
 */
#include "player/ItemPictureList.hpp"

#include "platform/core/Log.hpp"
#include "player/GunModel.hpp"
#include "player/content/PlayerContent.hpp"

namespace gv {

std::string ItemPictureList::RewardSprite(const std::string& family, size_t index) {
  return Cat(family, "Icon", index);
}

std::vector<ItemPictureList::Entry> ItemPictureList::Of(const PlayerContent& content) {
  std::vector<Entry> out;
  const WeaponCatalogue& weapons = content.weapons;
  for (const auto& [family, entries] : {std::pair{"Rifle", &weapons.rifles}, std::pair{"Shotgun", &weapons.shotguns}})
    for (size_t i = 0; i < entries->size(); ++i) {
      const WeaponCatalogue::Entry& e = (*entries)[i];
      // The index is the gun's place in its own family, so reordering a catalogue changes which
      // reward name shows which gun.
      Entry entry{{RewardSprite(family, i)}, GunModel::Parts(e.weapon)};
      // The arsenal sprite goes ahead of the reward name.
      if (!e.arsenal.WeaponSprite.empty()) entry.names.insert(entry.names.begin(), e.arsenal.WeaponSprite);
      out.push_back(std::move(entry));
    }
  out.push_back({{"LauncherIcon"}, GunModel::Parts(weapons.launcher)});
  for (const ItemPicturesDef::Item& item : content.itemPictures.items) out.push_back({item.sprites, item.shape});
  return out;
}

}  // namespace gv
