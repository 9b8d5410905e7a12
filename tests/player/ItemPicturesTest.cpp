/*
 * Checks that the item pictures and weapon catalogue loaders read well-formed shapes and refuse a
 * bad one with a JSON pointer to the exact spot. One valid document serves both the reading test
 * and the refusal table, whose rows each spoil a fresh copy in one place before it is dumped to
 * text and parsed. The weapon test first proves that its document loads, then changes one vector,
 * so the refusal can only come from that change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "player/content/ItemPicturesLoader.hpp"
#include "player/content/WeaponCatalogueLoader.hpp"

namespace gv {
namespace {

using json = nlohmann::json;

// Parsed anew on each call, so one row's edit cannot leak into another. The refusal pointers
// depend on the order and counts here: a second sprite on Coin would move the duplicate from
// /items/1/sprites/1 to /items/1/sprites/2.
json Items() {
  return json::parse(R"({"version": 1, "items": [
    {"name": "Cash", "sprites": ["CashIcon", "RewardIconCash"],
     "shape": [{"name": "Note", "center": [0, 0, 0], "size": [0.07, 0.01, 0.16], "color": [0.3, 0.6, 0.3]}]},
    {"name": "Coin", "sprites": ["GoldIcon"],
     "shape": [{"name": "Coin", "form": "cylinder", "center": [0, 0, 0], "size": [0.09, 0.09, 0.01], "tilt": -90,
                "color": [1, 0.8, 0.2]}]}]})");
}

TEST(ItemPicturesLoader, ReadsTheItemsAndTheirParts) {
  const auto loaded = ItemPicturesLoader::Parse(Items().dump(), "items.json");
  ASSERT_TRUE(loaded.ok());
  ASSERT_EQ(loaded.value->items.size(), 2u);
  const ModelPart& coin = loaded.value->items[1].shape[0];
  EXPECT_EQ(coin.form, ModelPart::Form::Cylinder);
  EXPECT_FLOAT_EQ(coin.tilt, -90);
  EXPECT_EQ(loaded.value->items[0].shape[0].form, ModelPart::Form::Box);  // the default form
  EXPECT_EQ(loaded.value->items[0].sprites[1], "RewardIconCash");
}

// A bad part is refused where it stands, whether in an item or in a weapon's shape.
struct Refusal {
  const char* what;
  // Edits the document in place. A mistyped key would be added silently by json's operator[],
  // leaving the intended value unspoiled.
  std::function<void(json&)> change;
  const char* pointer;
};

class ItemPicturesRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(ItemPicturesRefusal, NamesThePlace) {
  json doc = Items();
  GetParam().change(doc);
  const auto loaded = ItemPicturesLoader::Parse(doc.dump(), "items.json");
  ASSERT_FALSE(loaded.ok());
  // Stops the test before errors[0] is read from an empty list. Only the first error is compared,
  // so further ones do not fail a row.
  ASSERT_FALSE(loaded.errors.empty());
  EXPECT_EQ(loaded.errors[0].file, "items.json");
  EXPECT_EQ(loaded.errors[0].pointer, GetParam().pointer) << loaded.errors[0].ToString();
}

// Indexes count from zero, so a size of {0.07, 0, 0.16} fails at size/1. A missing key is reported
// at the path it would have had. Row names become test names and must stay unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, ItemPicturesRefusal,
    ::testing::Values(
        Refusal{"SpriteTwice", [](json& d) { d["items"][1]["sprites"].push_back("CashIcon"); }, "/items/1/sprites/1"},
        Refusal{"ZeroSize", [](json& d) { d["items"][0]["shape"][0]["size"] = {0.07, 0, 0.16}; },
                "/items/0/shape/0/size/1"},
        Refusal{"TooLong", [](json& d) { d["items"][0]["shape"][0]["size"] = {0.07, 0.01, 5}; },
                "/items/0/shape/0/size/2"},
        Refusal{"UnknownForm", [](json& d) { d["items"][1]["shape"][0]["form"] = "cone"; }, "/items/1/shape/0/form"},
        Refusal{"NoShape", [](json& d) { d["items"][0].erase("shape"); }, "/items/0/shape"},
        Refusal{"EmptyShape", [](json& d) { d["items"][0]["shape"] = json::array(); }, "/items/0/shape"},
        Refusal{"NoColour", [](json& d) { d["items"][0]["shape"][0].erase("color"); }, "/items/0/shape/0/color"}),
    [](const ::testing::TestParamInfo<Refusal>& row) { return std::string(row.param.what); });

TEST(WeaponShape, ABadPartOfAWeaponIsRefusedWithItsPointer) {
  json doc = json::parse(R"({"version": 1, "base": {"FireSoundClip": ["shotgun_shot"]}, "weapons": [
    {"Name": "A", "Price": "FREE", "weaponProperties": {"Damage": 0.5, "FireRate": 0.4, "Ammo": 0.2},
     "fireRate": 0.5, "maxAmmo": 10, "reloadTime": 2,
     "shape": [{"name": "Body", "center": [0, 0, 0.2], "size": [0.06, 0.09, 0.5], "color": [0.2, 0.2, 0.2]}]}]})");
  const auto good = WeaponCatalogueLoader::ParseCatalogue(doc.dump(), "shotguns.json", WeaponType::Shotgun);
  ASSERT_TRUE(good.ok()) << (good.errors.empty() ? "" : good.errors[0].ToString());
  ASSERT_EQ((*good.value)[0].weapon.shape.size(), 1u);
  EXPECT_FLOAT_EQ((*good.value)[0].weapon.shape[0].size.z, 0.5f);
  // Only z, at index 2, leaves the accepted range, hence the pointer's ending center/2.
  doc["weapons"][0]["shape"][0]["center"] = {0, 0, 9};
  const auto refused = WeaponCatalogueLoader::ParseCatalogue(doc.dump(), "shotguns.json", WeaponType::Shotgun);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.errors[0].pointer, "/weapons/0/shape/0/center/2");
}

}  // namespace
}  // namespace gv
