/*
 * Drives the menu's weapon shop through real scenes: tests write the save, load the menu, open a
 * rifle, shotgun or ammo screen, press buttons by name, and compare the save, the visible panels
 * and the traced service calls. Saved values are reached through DataSaver's static members, while
 * the fixture's GameWorld runs the scene and collects the trace. The order matters: save values
 * meant to be read at start are written before LoadMenu, and a screen is opened only after it.
 * Table tests build a new world for each row, so one row's purchases don't reach the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "level/GameContent.hpp"
#include "menus/ArsenalHandler.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuDump.hpp"
#include "platform/sdk/AdNetwork.hpp"
#include "platform/ui/UI.hpp"
#include "player/Weapon.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Menu = MainMenuManagerScript;
using Screen = CurrentArsenalScreen;

// The shipped menu, past its first frame, on the main page.
class Arsenal : public ::testing::Test {
 protected:
  // The fill mode is set through a static call, not on the fixture's world, so it is put back on
  // both sides of a test. One that stops early in Slow or NoFill then doesn't hand that mode on.
  void SetUp() override { AdNetwork::SetFillMode(AdFillMode::Fill); }
  void TearDown() override { AdNetwork::SetFillMode(AdFillMode::Fill); }

  // Creates the services before the scene that uses them. It returns void because ASSERT_NE
  // returns from the function it stands in.
  void LoadMenu() {
    CreateServiceObjects();
    SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
    game->Step(2);
    ASSERT_NE(Menu::instance.get(), nullptr);
  }
  Menu& menu() { return *Menu::instance.get(); }
  // Looked up again on each call, so no reference is kept to a handler whose world a table test
  // has replaced.
  ArsenalHandler& arsenal() { return *World::current().FindObjectOfType<ArsenalHandler>(true); }
  // Rifles are selected straight after OpenArsenal, while shotguns need their screen opened before
  // the selection. The weapon index is ignored for the ammo screen.
  void Open(Screen screen, int weapon) {
    menu().OpenArsenal();
    if (screen == Screen::Shotguns) arsenal().OpenShotguns();
    if (screen == Screen::Ammo) arsenal().OpenAmmo();
    if (screen == Screen::Rifles) arsenal().SelectCurrentRifle(weapon);
    if (screen == Screen::Shotguns) arsenal().SelectCurrentShotguns(weapon);
  }
  // The arguments of every traced call of a service operation, oldest first.
  std::vector<nlohmann::ordered_json> Calls(const std::string& op) {
    std::vector<nlohmann::ordered_json> calls;
    for (const auto& r : game->TraceOfKind("service"))
      if (r["op"] == op) calls.push_back(r["args"]);
    return calls;
  }
  // The event's name is the first argument of the traced call.
  std::vector<std::string> ButtonEvents() {
    std::vector<std::string> names;
    for (const auto& args : Calls("AnalyticsManager.CustomBtnEvent")) names.push_back(args[0]);
    return names;
  }
  bool Has(const std::vector<std::string>& all, const std::string& one) {
    return std::find(all.begin(), all.end(), one) != all.end();
  }
  // Tests read a null result as hidden, so this relies on Find passing over inactive objects.
  bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }

  // Held by pointer so that a test can drop its world and start another halfway through.
  std::unique_ptr<GameWorld> game = std::make_unique<GameWorld>();
};

// Paying with just enough and with one too few, on both currencies and both slots. Rifle 1 costs
// 500 cash, rifle 5 50 gold, shotgun 1 800 cash; a weapon flagged for cash and gold is sold for cash.
TEST_F(Arsenal, PurchaseWithJustEnoughAndOneTooFew) {
  // An empty change leaves the catalogue as loaded. A null event belongs to a refused purchase,
  // and the loop moves on before it would read it.
  struct Row {
    const char* name;
    Screen screen;
    int weapon;
    int cash, gold;
    std::function<void(ArsenalHandler&)> change;
    bool bought;
    int cashAfter, goldAfter;
    const char* event;
  };
  // With 60 of each currency either could pay the price of 50, so the balances tell which was
  // taken: cash falls to 10 and gold stays at 60.
  auto bothFlags = [](ArsenalHandler& a) {
    a.AllRifles[5].unlockedbyCash = true;  // gold too, as authored
  };
  const Row rows[] = {
      {"500 cash for a 500 rifle", Screen::Rifles, 1, 500, 7, {}, true, 0, 7, "BoughtusingCashRanger M4"},
      {"499 cash", Screen::Rifles, 1, 499, 7, {}, false, 499, 7, nullptr},
      {"50 gold for a 50 gold rifle", Screen::Rifles, 5, 3, 50, {}, true, 3, 0, "BoughtusingGoldWarden AK"},
      {"49 gold", Screen::Rifles, 5, 100000, 49, {}, false, 100000, 49, nullptr},
      {"cash and gold flags: cash pays", Screen::Rifles, 5, 60, 60, bothFlags, true, 10, 60, "BoughtusingCashWarden AK"},
      {"800 cash for shotgun 1", Screen::Shotguns, 1, 800, 0, {}, true, 0, 0, "BoughtusingCashThunder Pump"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Destroys the old world before the new one is built; the assignment alone would construct the
    // second while the first still existed.
    game.reset();
    game = std::make_unique<GameWorld>();
    LoadMenu();
    // Written after the load, so the cash text compared below has to be refreshed later than that:
    // the refused row must read 499.
    DataSaver::Cash = r.cash;
    DataSaver::Gold = r.gold;
    if (r.change) r.change(arsenal());
    Open(r.screen, r.weapon);
    const bool shotgun = r.screen == Screen::Shotguns;
    EXPECT_EQ(arsenal().ShownActionButton(), "Buybutton");
    game->Press("Buybutton");
    EXPECT_EQ(DataSaver::Cash, r.cashAfter);
    EXPECT_EQ(DataSaver::Gold, r.goldAfter);
    const int owned = shotgun ? DataSaver::GetShotgunUnlocked(r.weapon) : DataSaver::GetRifleUnlocked(r.weapon);
    EXPECT_EQ(owned, r.bought ? 1 : 0);
    // Counts the purchase. The world is new for each row, so a refused one leaves it at 0.
    EXPECT_EQ(DataSaver::BuyThreeWeapons, r.bought ? 1 : 0);
    // Buying also equips, and only in the slot of the weapon's own kind: rifles go to slot 1,
    // shotguns to slot 2, and the other slot keeps 0.
    EXPECT_EQ(DataSaver::currentWeaponSlot1, r.bought && !shotgun ? r.weapon : 0);
    EXPECT_EQ(DataSaver::currentWeaponSlot2, r.bought && shotgun ? r.weapon : 0);
    EXPECT_EQ(Shown("NotEnoughCurrencyPanel"), !r.bought);
    EXPECT_EQ(Shown("WeaponUnlockedPanel"), r.bought);
    EXPECT_EQ(menu().cashDisplaytxt->text, std::to_string(r.cashAfter));
    const auto spends = Calls("AnalyticsManager.AdjustAssetEventForCalling");
    if (!r.bought) {
      EXPECT_TRUE(spends.empty());
      EXPECT_EQ(arsenal().ShownActionButton(), "Buybutton");
      continue;
    }
    EXPECT_TRUE(Has(ButtonEvents(), r.event));
    EXPECT_EQ(arsenal().ShownActionButton(), "Equippedbutton");
    EXPECT_EQ(arsenal().WeaponNameOnUnlockPanel->text, arsenal().AllRifles.size() && !shotgun
                                                           ? arsenal().AllRifles[r.weapon].Name
                                                           : arsenal().AllShotguns[r.weapon].Name);
    // A purchase reports twice, first what was spent and then the balance left.
    ASSERT_EQ(spends.size(), 2u);
    EXPECT_EQ(spends[0][0], "Asset_Spend");
    EXPECT_EQ(spends[0][1]["asset_source"], "Arsenal");
    // Adding both differences works because only one currency changes. The first row gives 500 - 0
    // + 7 - 7 = 500.
    EXPECT_EQ(spends[0][1]["asset_amount"], std::to_string(r.cash - r.cashAfter + r.gold - r.goldAfter));
    EXPECT_EQ(spends[1][0], "Asset_Balance");
    EXPECT_EQ(spends[1][1]["totalcash"], std::to_string(r.cashAfter));
  }
}

// Another owned weapon shows EQUIP; equipping a shotgun leaves the rifle slot as it was.
TEST_F(Arsenal, EquipButtonsAndSlots) {
  DataSaver::SetRifleUnlocked(3);
  DataSaver::SetShotgunUnlocked(4);
  DataSaver::currentWeaponSlot1 = 3;
  LoadMenu();
  Open(Screen::Rifles, 3);
  EXPECT_EQ(arsenal().ShownActionButton(), "Equippedbutton");
  // Rifle 0 was not unlocked above, yet it offers EQUIP and not a purchase: it counts as owned
  // from the start.
  arsenal().SelectCurrentRifle(0);
  EXPECT_EQ(arsenal().ShownActionButton(), "EquipButton");
  arsenal().OpenShotguns();
  arsenal().SelectCurrentShotguns(4);
  game->Press("EquipButton");
  EXPECT_EQ(DataSaver::currentWeaponSlot2, 4);
  EXPECT_EQ(DataSaver::currentWeaponSlot1, 3);
  // The marker has to move along with the slot, off shotgun 0 and onto shotgun 4.
  EXPECT_TRUE(arsenal().AllShotguns[4].SelectedGunIcon->activeSelf());
  EXPECT_FALSE(arsenal().AllShotguns[0].SelectedGunIcon->activeSelf());
  EXPECT_TRUE(Has(ButtonEvents(), "equipped" + arsenal().AllShotguns[4].Name));
}

// An ad unlock asks with "Unlocked", the index and the screen's name; with no fill nothing changes.
TEST_F(Arsenal, AdUnlockPlacementAndRefusal) {
  struct Row {
    Screen screen;
    int weapon;
    AdFillMode fill;
    const char* placement;
  };
  const Row rows[] = {{Screen::Rifles, 2, AdFillMode::Fill, "Unlocked2Rifles"},
                      {Screen::Shotguns, 2, AdFillMode::Fill, "Unlocked2Shotguns"},
                      {Screen::Rifles, 2, AdFillMode::NoFill, "Unlocked2Rifles"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.placement);
    game.reset();
    game = std::make_unique<GameWorld>();
    // Set here because SetUp runs once for the whole table, not once for each row.
    AdNetwork::SetFillMode(r.fill);
    LoadMenu();
    Open(r.screen, r.weapon);
    const bool shotgun = r.screen == Screen::Shotguns;
    const auto& weapon = (shotgun ? arsenal().AllShotguns : arsenal().AllRifles)[r.weapon];
    EXPECT_EQ(arsenal().WeaponPrice->text, weapon.Price) << "an ad unlock shows its label as it stands";
    EXPECT_EQ(arsenal().BuyButtonImage->sprite, arsenal().BuyButtonGreenSprite);
    EXPECT_EQ(arsenal().PriceIcon->sprite, arsenal().ADSprite);
    game->Press("Buybutton");
    // Gives the ad time to finish and its reward to arrive before the save and the trace are read.
    game->StepSeconds(1);
    const auto asked = Calls("Controller.RewardedVideo");
    // The request is traced even when there is no fill, so the refused row expects one call as
    // well.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0][0], r.placement);
    const bool granted = r.fill != AdFillMode::NoFill;
    EXPECT_EQ((shotgun ? DataSaver::GetShotgunUnlocked(r.weapon) : DataSaver::GetRifleUnlocked(r.weapon)), granted ? 1 : 0);
    EXPECT_EQ((shotgun ? DataSaver::currentWeaponSlot2 : DataSaver::currentWeaponSlot1), granted ? r.weapon : 0);
    EXPECT_EQ(DataSaver::BuyThreeWeapons, granted ? 1 : 0);
    EXPECT_EQ(arsenal().ShownActionButton(), granted ? "Equippedbutton" : "Buybutton");
    EXPECT_EQ(Has(ButtonEvents(), "BoughtusingVideo" + weapon.Name), granted);
    // No currency changes hands in an ad unlock, so neither a spend nor a balance is reported.
    EXPECT_TRUE(Calls("AnalyticsManager.AdjustAssetEventForCalling").empty());
  }
}

// A slow ad's reward goes to the weapon it was asked for, whatever is selected when it arrives;
// the buttons then fit what is shown. It once unlocked and equipped the selection of that moment.
TEST_F(Arsenal, RewardAfterTheSelectionChangedGoesToTheWeaponAskedFor) {
  AdNetwork::SetFillMode(AdFillMode::Slow);
  LoadMenu();
  Open(Screen::Rifles, 2);
  game->Press("Buybutton");
  // Moves away in three ways: to another rifle, to the other screen, and to a shotgun with the
  // same index 2. A reward matched by index alone would unlock that shotgun.
  arsenal().SelectCurrentRifle(3);
  arsenal().OpenShotguns();
  arsenal().SelectCurrentShotguns(2);  // an ad unlock too
  // One second beyond the slow ad's length, so the reward arrives after the selection has changed.
  game->StepSeconds(AdNetwork::kSlowSeconds + 1);
  EXPECT_EQ(DataSaver::GetRifleUnlocked(2), 1);
  EXPECT_EQ(DataSaver::currentWeaponSlot1, 2);
  EXPECT_EQ(DataSaver::GetRifleUnlocked(3), 0);
  EXPECT_EQ(DataSaver::GetShotgunUnlocked(2), 0);
  EXPECT_EQ(DataSaver::currentWeaponSlot2, 0);
  // The reward leaves the player's screen and selection alone. Shotgun 2 is still not owned, so
  // its button stays the buying one.
  EXPECT_EQ(arsenal().currentArsenalScreen, Screen::Shotguns);
  EXPECT_EQ(arsenal().currentSelectedWeapon, 2);
  EXPECT_EQ(arsenal().ShownActionButton(), "Buybutton");
  EXPECT_TRUE(Has(ButtonEvents(), "BoughtusingVideoVector"));
  EXPECT_EQ(arsenal().WeaponNameOnUnlockPanel->text, "Vector");
}

// Two completed ads take the count from 4 to 4 + 2 * 3 = 10, in the save and on the screen alike.
TEST_F(Arsenal, AmmoScreenGivesThreeGrenadesPerCompletedAd) {
  DataSaver::GrenadeCount = 4;
  LoadMenu();
  Open(Screen::Ammo, 0);
  EXPECT_EQ(arsenal().WeaponPrice->text, "FREE");
  EXPECT_EQ(arsenal().ShownActionButton(), "Buybutton");
  EXPECT_EQ(arsenal().GrenadeAmountText->text, "4");
  EXPECT_TRUE(arsenal().Grenade->activeSelf());
  for (int i = 0; i < 2; ++i) {
    game->Press("Buybutton");
    // With fill, three frames are enough for the reward to be paid before the next press.
    game->Step(3);
  }
  EXPECT_EQ(DataSaver::GrenadeCount, 10);
  EXPECT_EQ(arsenal().GrenadeAmountText->text, "10");
  const auto asked = Calls("Controller.RewardedVideo");
  ASSERT_EQ(asked.size(), 2u);
  // Ends like the weapon placements, with an index and then the screen's name.
  EXPECT_EQ(asked[0][0], "buy_Grenade_Shop0Ammo");
  AdNetwork::SetFillMode(AdFillMode::NoFill);
  game->Press("Buybutton");
  game->StepSeconds(2);
  EXPECT_EQ(DataSaver::GrenadeCount, 10);
}

// One slot lies past the end and the other below zero, so both bounds are covered. The correction
// is written to the save, not just applied to what is shown.
TEST_F(Arsenal, StoredSlotsOutsideTheCataloguesAreStoredAsZeroWhenItOpens) {
  DataSaver::currentWeaponSlot1 = 42;
  DataSaver::currentWeaponSlot2 = -1;
  LoadMenu();
  menu().OpenArsenal();
  EXPECT_EQ(DataSaver::currentWeaponSlot1, 0);
  EXPECT_EQ(DataSaver::currentWeaponSlot2, 0);
  EXPECT_EQ(arsenal().currentSelectedWeapon, 0);
  EXPECT_EQ(arsenal().ShownActionButton(), "Equippedbutton");
}

// What global level 6's claim and equip stores before it loads the menu: the lesson's three hints,
// then the main button ends it and starts the level.
TEST_F(Arsenal, LessonAfterTheLevelSixClaim) {
  DataSaver::GlobalLevels = 7;
  DataSaver::currentLevel = 7;
  DataSaver::SetRifleUnlocked(2);  // the level's weapon reward
  DataSaver::ShouldPlayLvl6TutorialNow = true;
  DataSaver::comingFromGameplayToArsenal = true;
  LoadMenu();
  // Returns the number of the one hint on show, 0 for none and -1 for several. With panels 1 and 3
  // visible, shown goes from 1 to -1, and a further panel would keep it at -1.
  auto hint = [&]() {
    int shown = 0;
    for (int i = 1; i <= 3; ++i)
      if (Shown(Cat("TutorialLvl_Panel", i).c_str())) shown = shown ? -1 : i;
    return shown;
  };
  EXPECT_EQ(hint(), 1);
  // Loading the menu uses the flag up, so a later load doesn't take it for another arrival from
  // gameplay.
  EXPECT_FALSE(DataSaver::comingFromGameplayToArsenal);
  game->Press("OpenArsenalButton");
  EXPECT_EQ(hint(), 2);
  // The lesson picks the rifle itself; the test selects nothing.
  EXPECT_EQ(arsenal().currentSelectedWeapon, ArsenalHandler::kLessonRifle);
  EXPECT_EQ(arsenal().ShownActionButton(), "EquipButton");
  game->Press("EquipButton");
  EXPECT_EQ(hint(), 3);
  EXPECT_EQ(DataSaver::currentWeaponSlot1, 2);
  game->Press("OpenMainMenuButton");
  EXPECT_EQ(hint(), 0);
  EXPECT_TRUE(DataSaver::TutorialLvl6Complete);
  EXPECT_FALSE(DataSaver::ShouldPlayLvl6TutorialNow);
  EXPECT_TRUE(Shown("LoadingPanel"));
}

// Slot 1 is left at its default of 0. An ordered_json compares its keys in order, so moving a
// field in the dump fails this too.
TEST_F(Arsenal, DumpNamesTheScreenSelectionSlotsAndButton) {
  DataSaver::currentWeaponSlot2 = 0;
  LoadMenu();
  Open(Screen::Shotguns, 1);
  const auto d = DumpMenu()["arsenal"];
  EXPECT_EQ(d, nlohmann::ordered_json({{"screen", "Shotguns"}, {"selected", 1}, {"slot1", 0}, {"slot2", 0},
                                       {"button", "Buybutton"}}));
}

// Bought and equipped in the menu, then played: the soldier carries those guns.
TEST_F(Arsenal, ALevelStartedAfterwardsCarriesTheEquippedWeapons) {
  DataSaver::currentLevel = 3;
  DataSaver::GlobalLevels = 3;
  // Exactly the 500 for rifle 1 plus the 800 for shotgun 1, so the second purchase works only if
  // the first took no more than its price.
  DataSaver::Cash = 1300;
  LoadMenu();
  Open(Screen::Rifles, 1);
  game->Press("Buybutton");
  menu().CloseWeaponUnlockedPanel();
  arsenal().OpenShotguns();
  arsenal().SelectCurrentShotguns(1);
  game->Press("Buybutton");
  menu().CloseWeaponUnlockedPanel();
  // Fatal, because the level's weapons say nothing about equipping if the slots were never filled.
  ASSERT_EQ(DataSaver::currentWeaponSlot1, 1);
  ASSERT_EQ(DataSaver::currentWeaponSlot2, 1);
  // Back to the main page first, where the main button starts the level.
  menu().GoBack();
  game->Press("OpenMainMenuButton");
  ASSERT_TRUE(game->StepUntilScene("DesertEnvironment", 20));
  game->StepSeconds(1);
  std::vector<std::string> held;
  for (const Weapon* w : World::current().FindObjectsOfType<Weapon>(false)) held.push_back(w->currentWeaponName);
  EXPECT_TRUE(Has(held, "Ranger M4")) << "the slot-1 rifle is drawn";
}

}  // namespace
}  // namespace gv::test
