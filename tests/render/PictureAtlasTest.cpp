#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/render/PictureAtlas.hpp"
#include "platform/render/UiRenderer.hpp"
#include "player/ItemPictureList.hpp"
#include "player/content/PlayerContent.hpp"
#include "support/ShippedPlayer.hpp"

namespace gv {
namespace {

ModelParts Box(const Vector3& size) { return {{"Box", ModelPart::Form::Box, Vector3::zero, size, 0, {0.5f, 0.5f, 0.5f, 1}}}; }

// The RGBA pixels of one named cell, row by row.
std::vector<unsigned char> CellPixels(const PictureAtlas& atlas, const std::string& name) {
  PictureCell cell;
  if (!atlas.Find(name, cell)) return {};
  const int x0 = static_cast<int>(cell.u0 * atlas.width() + 0.5f), x1 = static_cast<int>(cell.u1 * atlas.width() + 0.5f);
  const int y0 = static_cast<int>(cell.v0 * atlas.height() + 0.5f), y1 = static_cast<int>(cell.v1 * atlas.height() + 0.5f);
  std::vector<unsigned char> out;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 4; ++c) out.push_back(atlas.pixels()[(static_cast<size_t>(y) * atlas.width() + x) * 4 + c]);
  return out;
}

unsigned char AlphaAt(const PictureAtlas& atlas, const PictureCell& cell, float u, float v) {
  const int x = static_cast<int>((cell.u0 + (cell.u1 - cell.u0) * u) * atlas.width());
  const int y = static_cast<int>((cell.v0 + (cell.v1 - cell.v0) * v) * atlas.height());
  return atlas.pixels()[(static_cast<size_t>(y) * atlas.width() + x) * 4 + 3];
}

// Every gun of the catalogues, the launcher and every item gets a picture of its own, found by
// every name the layouts and the reward tables call it by, and no two guns look the same.
TEST(ItemPictures, EveryShippedWeaponAndItemHasItsOwnPicture) {
  const PlayerContent& content = test::ShippedPlayerContent();
  PictureAtlas atlas;
  for (const ItemPictureList::Entry& e : ItemPictureList::Of(content)) atlas.Add(e.names, e.parts);
  std::set<std::vector<unsigned char>> seen;
  for (const auto& [family, entries] :
       {std::pair{"Rifle", &content.weapons.rifles}, std::pair{"Shotgun", &content.weapons.shotguns}})
    for (size_t i = 0; i < entries->size(); ++i) {
      const WeaponCatalogue::Entry& e = (*entries)[i];
      SCOPED_TRACE(e.arsenal.Name);
      EXPECT_GE(e.weapon.shape.size(), 4u) << "a weapon's content gives its own shape";
      PictureCell byArsenal, byReward;
      ASSERT_TRUE(atlas.Find(e.arsenal.WeaponSprite, byArsenal));
      ASSERT_TRUE(atlas.Find(ItemPictureList::RewardSprite(family, i), byReward));
      EXPECT_EQ(byArsenal.u0, byReward.u0);
      EXPECT_EQ(byArsenal.v0, byReward.v0);
      EXPECT_GT(byArsenal.aspect, 1.5f) << "a gun's picture is long";
      EXPECT_GT(atlas.Coverage(e.arsenal.WeaponSprite), 0.2f);
      EXPECT_TRUE(seen.insert(CellPixels(atlas, e.arsenal.WeaponSprite)).second) << "looks like another gun";
    }
  EXPECT_GT(atlas.Coverage("LauncherIcon"), 0.2f);
  ASSERT_FALSE(content.itemPictures.items.empty());
  for (const ItemPicturesDef::Item& item : content.itemPictures.items)
    for (const std::string& sprite : item.sprites) {
      SCOPED_TRACE(sprite);
      EXPECT_GT(atlas.Coverage(sprite), 0.15f);
    }
  // The names the reward tables, the calendar and the wheel use for what they hand out.
  for (const char* sprite : {"RewardIconCash", "RewardIconGrenade", "RewardIconGold", "RewardIconMedkit", "CashIcon",
                             "GoldIcon", "GrenadeIcon", "cash_icon", "gold_icon", "grenade_icon", "airstrike_icon"}) {
    PictureCell cell;
    EXPECT_TRUE(atlas.Find(sprite, cell)) << sprite;
  }
}

// A weapon whose content gives no shape still gets a picture: its kind's body and grip.
TEST(ItemPictures, AWeaponWithoutAShapeStillGetsOne) {
  PlayerContent content;
  WeaponCatalogue::Entry plain;
  plain.arsenal.WeaponSprite = "icon_rifle_plain";
  content.weapons.rifles = {plain};
  PictureAtlas atlas;
  for (const ItemPictureList::Entry& e : ItemPictureList::Of(content)) atlas.Add(e.names, e.parts);
  EXPECT_GT(atlas.Coverage("icon_rifle_plain"), 0.1f);
  EXPECT_GT(atlas.Coverage("RifleIcon0"), 0.1f);
}

TEST(PictureAtlas, CellsFollowTheModelAndKeepTheFirstName) {
  PictureAtlas atlas;
  atlas.Add({"cube"}, Box({0.1f, 0.1f, 0.1f}));
  atlas.Add({"gun", "cube"}, Box({0.05f, 0.1f, 0.9f}));
  atlas.Add({"nothing"}, {});
  atlas.Add({"flat"}, Box({0.0f, 0.0f, 0.0f}));
  PictureCell cube, gun, none;
  ASSERT_TRUE(atlas.Find("cube", cube));
  ASSERT_TRUE(atlas.Find("gun", gun));
  EXPECT_FALSE(atlas.Find("nothing", none));
  EXPECT_FALSE(atlas.Find("flat", none));
  EXPECT_FALSE(atlas.Find("unknown", none));
  EXPECT_FLOAT_EQ(cube.aspect, 1);  // "cube" kept its own picture
  EXPECT_GT(gun.aspect, 3);
  EXPECT_LE(gun.aspect, 4);
  // Drawn in the middle, clear at the corners: a picture never bleeds into its neighbour.
  EXPECT_EQ(AlphaAt(atlas, cube, 0.5f, 0.5f), 255);
  EXPECT_EQ(AlphaAt(atlas, cube, 0.01f, 0.01f), 0);
  EXPECT_EQ(AlphaAt(atlas, cube, 0.99f, 0.99f), 0);
}

// Cells fill a row, then the next, and the atlas grows to hold them all.
TEST(PictureAtlas, ManyPicturesWrapIntoNewRows) {
  PictureAtlas atlas;
  for (int i = 0; i < 20; ++i) atlas.Add({"gun" + std::to_string(i)}, Box({0.05f, 0.1f, 0.9f}));
  EXPECT_GE(atlas.height(), 5 * PictureAtlas::kCellHeight);
  std::set<std::pair<float, float>> corners;
  for (int i = 0; i < 20; ++i) {
    PictureCell c;
    ASSERT_TRUE(atlas.Find("gun" + std::to_string(i), c));
    EXPECT_LE(c.u1, 1.0f);
    EXPECT_LE(c.v1, 1.0f);
    EXPECT_TRUE(corners.insert({c.u0, c.v0}).second) << "two pictures share a cell";
  }
}

TEST(PictureAtlas, FitKeepsTheProportionsInsideTheRect) {
  struct Row {
    Rect rect;
    float aspect;
    Rect fitted;
  };
  for (const Row& r : {Row{{0, 0, 400, 100}, 2, {100, 0, 200, 100}}, Row{{10, 20, 100, 200}, 2, {10, 95, 100, 50}},
                       Row{{0, 0, 50, 50}, 1, {0, 0, 50, 50}}, Row{{0, 0, 0, 50}, 1, {0, 0, 0, 0}}}) {
    const Rect f = UiRenderer::FitPicture(r.rect, r.aspect);
    EXPECT_FLOAT_EQ(f.x, r.fitted.x);
    EXPECT_FLOAT_EQ(f.y, r.fitted.y);
    EXPECT_FLOAT_EQ(f.width, r.fitted.width);
    EXPECT_FLOAT_EQ(f.height, r.fitted.height);
  }
}

}  // namespace
}  // namespace gv
