/*
 * Loads the soldier's content from the source tree and hands out one shared, read-only object. The
 * first call runs the loaders, checks their results together and moves the values into place;
 * later calls return the same object.
 */
#include "support/ShippedPlayer.hpp"

#include <filesystem>
#include <stdexcept>

#include "platform/anim/AnimatorControllerLoader.hpp"
#include "player/content/AttachmentsLoader.hpp"
#include "player/content/CharacterCatalogueLoader.hpp"
#include "player/content/CinematicCamerasLoader.hpp"
#include "player/content/EffectsLoader.hpp"
#include "player/content/GameplayCameraLoader.hpp"
#include "player/content/SoldierBodyLoader.hpp"
#include "player/content/GrenadeLoader.hpp"
#include "player/content/ItemPicturesLoader.hpp"
#include "player/content/WeaponCatalogueLoader.hpp"

namespace gv::test {

const PlayerContent& ShippedPlayerContent() {
  // A local static is initialised once, even when several threads arrive together. If the loading
  // throws, it stays uninitialised and the next call tries again.
  static const PlayerContent content = [] {
    const std::filesystem::path dir = std::filesystem::path(GUNVALE_SOURCE_DIR) / "content";
    auto animator = AnimatorControllerLoader::LoadFile(dir / "animators" / "soldier.json");
    auto gear = AttachmentsLoader::Load(dir / "player" / "attachments.json");
    auto body = SoldierBodyLoader::Load(dir / SoldierBodyLoader::kRelativePath);
    auto camera = GameplayCameraLoader::Load(dir / GameplayCameraLoader::kRelativePath);
    auto weapons = WeaponCatalogueLoader::Load(dir);
    auto effects = EffectsLoader::Load(dir / "effects" / "effects.json");
    auto grenade = GrenadeLoader::Load(dir / GrenadeLoader::kRelativePath);
    auto cinematic = CinematicCamerasLoader::Load(dir / CinematicCamerasLoader::kRelativePath);
    auto characters = CharacterCatalogueLoader::Load(dir / CharacterCatalogueLoader::kRelativePath);
    auto pictures = ItemPicturesLoader::Load(dir / ItemPicturesLoader::kRelativePath);
    // This has to come before the values are taken out below, since a failed result has none to
    // give. One failure rejects the whole set, and the message does not say which loader it was.
    if (!animator || !gear || !body || !camera || !weapons || !effects || !grenade || !cinematic || !characters ||
        !pictures)
      throw std::runtime_error("the shipped soldier content does not load");
    PlayerContent c;
    // The definition is moved into a shared pointer to const, so its holders can share one copy
    // that none of them changes through it.
    c.soldierAnimator = std::make_shared<const AnimatorControllerDef>(std::move(*animator.value));
    c.attachments = std::move(*gear.value);
    c.body = *body.value;
    c.camera = std::move(*camera.value);
    c.weapons = std::move(*weapons.value);
    c.effects = std::move(*effects.value);
    c.grenade = std::move(*grenade.value);
    c.cinematicCameras = std::move(*cinematic.value);
    c.characters = std::move(*characters.value);
    c.itemPictures = std::move(*pictures.value);
    return c;
  }();
  // The reference stays valid until the program's static objects are destroyed, so callers may
  // keep it between tests.
  return content;
}

}  // namespace gv::test
