/*
 * Loads the real menu scene into a GameWorld and checks how the main menu moves between panels,
 * starts levels and shows its read-outs. Tests call the menu's methods directly or press buttons
 * by object name, then read the outcome from panelStack, from which objects GameObject::Find
 * returns, from the recorded trace and from DataSaver. Timed behaviour is checked by stepping the
 * world's clock to just before and just after the moment that matters. Saved values a test needs
 * at start-up have to be stored before the menu loads. The last test needs no scene and checks the
 * panel scale as plain arithmetic.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "level/GameContent.hpp"
#include "menus/LoadingScreen.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuDump.hpp"
#include "menus/MenuRules.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/ui/UI.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

using Menu = MainMenuManagerScript;

// The shipped menu scene, loaded as the splash's loading panel loads it, past its first frame.
Menu* LoadMenu(GameWorld& game) {
  // The services are created before the scene, so the menu's first frames already find them; the
  // banner calls that the first test looks for come from this start-up.
  CreateServiceObjects();
  SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
  game.Step(2);
  return Menu::instance.get();
}

// Bottom entry first. An entry whose panel no longer exists is listed as "(gone)", so a stale
// entry shows up in the comparison and is not dereferenced.
std::vector<std::string> StackNames(const Menu& menu) {
  std::vector<std::string> names;
  for (const Menu::PanelState& s : menu.panelStack) names.push_back(s.Panel ? s.Panel->name : "(gone)");
  return names;
}

class MenuScene : public ::testing::Test {
 protected:
  // The fatal assertion keeps a test body from running without a menu, which matters because
  // menu() dereferences the instance unchecked.
  void SetUp() override { ASSERT_NE(LoadMenu(game), nullptr); }
  Menu& menu() { return *Menu::instance.get(); }
  std::vector<std::string> StackNames() { return gv::test::StackNames(menu()); }
  bool Active(const Handle<GameObject>& o) { return o && o->activeSelf(); }
  size_t Vibrations() { return game.TraceOfKind("vibrate").size(); }

  GameWorld game;
};

TEST_F(MenuScene, StartsOnTheMainPageSilentlyWithTheBannerUpAndTheLoadingRectangleDown) {
  EXPECT_EQ(StackNames(), std::vector<std::string>{"mainMenuPanel"});
  EXPECT_TRUE(Active(menu().mainMenuPanel));
  EXPECT_EQ(menu().HighlightedLBB(), 0);
  EXPECT_EQ(menu().CameraMaskName(), "LevelsMask");
  EXPECT_FALSE(menu().isStart);
  // Collects the operations of every service call so far; only their presence is checked, not
  // their order or number.
  std::vector<std::string> ops;
  for (const auto& r : game.TraceOfKind("service")) ops.push_back(r["op"]);
  EXPECT_NE(std::find(ops.begin(), ops.end(), "AdsManager.ShowBanner"), ops.end());
  EXPECT_NE(std::find(ops.begin(), ops.end(), "AdsManager.HideMREC"), ops.end());
}

// Sequences of the menu's operations from the main page, and what the stack, the panels, the bar
// and the camera's mask are after them.
TEST(MainMenu, PanelStackSequences) {
  // Short names for the menu's operations, so that a case reads as a list of steps. The lookup
  // uses at(), so a misspelt step throws and cannot pass unnoticed.
  const std::map<std::string, void (Menu::*)()> ops = {
      {"back", &Menu::GoBack},           {"settings", &Menu::OpenSettings},  {"arsenal", &Menu::OpenArsenal},
      {"shop", &Menu::OpenShop},         {"profile", &Menu::OpenProfile},    {"achievements", &Menu::OpenAchievements},
      {"cash", &Menu::OpenNotEnoughCash}, {"daily", &Menu::OpenDailyRewards}, {"main", &Menu::OpenMainMenu},
  };
  struct Case {
    const char* name;
    std::vector<const char*> steps;
    std::vector<std::string> stack;  // bottom first
    std::vector<std::string> shown;  // panels active afterwards
    std::vector<std::string> hidden;
    int bar;                         // -1: not checked
    const char* mask;                // nullptr: not checked
  };
  // Traced for settings, shop, back: settings is an overlay and leaves the main page active; the
  // shop then hides only the entry directly below it, the settings. Going back removes the shop
  // but does not show the settings again, so settingsPanel is on top of the stack yet inactive. A
  // full panel over another full panel differs: back from the arsenal does show the main page
  // again.
  const Case cases[] = {
      {"back on one entry", {"back"}, {}, {}, {"mainMenuPanel"}, -1, nullptr},
      {"back on an empty stack", {"back", "back"}, {}, {}, {"mainMenuPanel"}, -1, nullptr},
      {"settings over main, back", {"settings", "back"}, {"mainMenuPanel"}, {"mainMenuPanel"},
       {"settingsPanel", "CompleteMissionToUnlockScreen"}, 0, "LevelsMask"},
      {"settings over main", {"settings"}, {"mainMenuPanel", "settingsPanel"}, {"mainMenuPanel", "settingsPanel"}, {},
       0, "UILayerMask"},
      {"a full panel over an overlay hides only the overlay", {"settings", "shop"},
       {"mainMenuPanel", "settingsPanel", "ShopPanel"}, {"ShopPanel", "mainMenuPanel"}, {"settingsPanel"}, 2,
       "UILayerMask"},
      {"the overlay is not shown again", {"settings", "shop", "back"}, {"mainMenuPanel", "settingsPanel"}, {},
       {"settingsPanel", "ShopPanel"}, -1, nullptr},
      {"arsenal, not enough cash, back", {"arsenal", "cash", "back"}, {"mainMenuPanel", "ArsenalPanel"},
       {"ArsenalPanel"}, {"NotEnoughCurrencyPanel", "mainMenuPanel"}, 1, "WeaponsLayerMask"},
      {"profile, settings, back", {"profile", "settings", "back"}, {"mainMenuPanel", "ProfilePanel"}, {"ProfilePanel"},
       {"settingsPanel"}, 3, "CharacterLayerMask"},
      {"arsenal, back to main", {"arsenal", "back"}, {"mainMenuPanel"}, {"mainMenuPanel"}, {"ArsenalPanel"}, 0,
       "LevelsMask"},
      {"achievements, daily reward, back", {"achievements", "daily", "back"}, {"mainMenuPanel", "AchievementsPanel"},
       {"AchievementsPanel"}, {"DailyRewardScreen"}, 4, "UILayerMask"},
      {"a panel pushed twice stays twice", {"shop", "shop"}, {"mainMenuPanel", "ShopPanel", "ShopPanel"},
       {"ShopPanel"}, {"mainMenuPanel"}, 2, nullptr},
      {"the main button from the shop", {"shop", "main"}, {"mainMenuPanel", "ShopPanel", "mainMenuPanel"},
       {"mainMenuPanel"}, {"ShopPanel", "LoadingPanel"}, 0, "LevelsMask"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world and a freshly loaded menu, so no stack carries over from the
    // case before.
    GameWorld game;
    Menu* menu = LoadMenu(game);
    ASSERT_NE(menu, nullptr);
    for (const char* step : c.steps) (menu->*ops.at(step))();
    EXPECT_EQ(StackNames(*menu), c.stack);
    for (const std::string& name : c.shown) {
      // Find returning null is what counts as hidden here, for the panels in both lists.
      EXPECT_TRUE(GameObject::Find(name)) << name << " is hidden";
    }
    for (const std::string& name : c.hidden) {
      EXPECT_FALSE(GameObject::Find(name)) << name << " is shown";
    }
    if (c.bar >= 0) {
      EXPECT_EQ(menu->HighlightedLBB(), c.bar);
    }
    if (c.mask) {
      EXPECT_EQ(menu->CameraMaskName(), c.mask);
    }
  }
}

// The main button starts the level from the main page, with the scene of the level's band; a stored
// index the catalogue does not have is stored as 0 first. With a full panel over the main page
// (pushed over an overlay, so the main page is still active under it) it shows the main page.
TEST(MainMenu, MainButtonStartsTheLevelOfItsBandOnlyFromTheMainPage) {
  // One press of the main button. An empty testing value leaves the menu's override untouched, and
  // band is read only where loads is true.
  struct Case {
    const char* name;
    int stored;
    std::optional<int> testing;
    std::vector<void (Menu::*)()> before;
    bool loads;
    int band;         // of ScenesToLoad
    int storedAfter;
  };
  // The override row stores 3 but tests 25: the scene comes from level 25, band 2, while the
  // stored level stays 3. In the last two rows the stored level is the same, so only the panels
  // opened before the press decide whether the level starts.
  const Case cases[] = {
      {"level 14", 14, {}, {}, true, 1, 14},
      {"level 35", 35, {}, {}, true, 3, 35},
      {"stored 36 is not in the catalogue", 36, {}, {}, true, 0, 0},
      {"stored -2", -2, {}, {}, true, 0, 0},
      {"the test override's level", 3, 25, {}, true, 2, 3},
      {"settings over the main page", 14, {}, {&Menu::OpenSettings}, true, 1, 14},
      {"a full panel over the overlay", 14, {}, {&Menu::OpenSettings, &Menu::OpenShop}, false, 1, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameWorld game;
    // Stored before the menu loads, so the menu starts up with this value as it would with a real
    // save.
    DataSaver::currentLevel = c.stored;
    Menu* menu = LoadMenu(game);
    ASSERT_NE(menu, nullptr);
    if (c.testing) menu->testingPurpose = {true, *c.testing};
    for (auto op : c.before) (menu->*op)();
    menu->OpenMainMenu();
    EXPECT_EQ(GameObject::Find("LoadingPanel") != nullptr, c.loads);
    EXPECT_EQ(DataSaver::currentLevel, c.storedAfter);
    if (c.loads) {
      EXPECT_EQ(menu->loadingScreen->sceneToLoad, menu->ScenesToLoad[static_cast<size_t>(c.band)]);
    } else {
      // No level started: the press has put the main page on top of the stack instead.
      EXPECT_EQ(menu->TopPanel(), menu->mainMenuPanel.get());
    }
  }
}

// A save that says level 36 once left the loading panel without a scene, waiting for ever.
TEST_F(MenuScene, StoredLevelOutsideTheCatalogueStillReachesALevel) {
  // Set after the fixture has loaded the menu, so the correction to 0 has to hold for a value that
  // changed since start-up.
  DataSaver::currentLevel = 36;
  game.Press("OpenMainMenuButton");
  ASSERT_TRUE(game.StepUntilScene("DesertEnvironment", 10));
  EXPECT_EQ(DataSaver::currentLevel, 0);
}

// The weapon-unlocked notice closes itself after 3 s; closed earlier, its timer must not close the
// arsenal under it (it once popped whatever was on top by then).
TEST_F(MenuScene, WeaponUnlockedNoticeClosesItselfOnceAndNeverTheArsenalUnderIt) {
  menu().OpenArsenal();
  menu().OpenWeaponUnlocked();
  EXPECT_TRUE(GameObject::Find("WeaponUnlockedPanel"));
  // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s limit.
  game.StepSeconds(2.9);
  EXPECT_TRUE(GameObject::Find("WeaponUnlockedPanel"));
  game.StepSeconds(0.2);
  EXPECT_FALSE(GameObject::Find("WeaponUnlockedPanel"));
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"mainMenuPanel", "ArsenalPanel"}));

  menu().OpenWeaponUnlocked();
  game.StepSeconds(1);
  game.Press("CloseWeaponUnlockedPanelButton");
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"mainMenuPanel", "ArsenalPanel"}));
  // Closed by hand after 1 s, the notice is now 4 s past its opening, so its 3 s timer would have
  // fired by now and popped the arsenal.
  game.StepSeconds(3);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"mainMenuPanel", "ArsenalPanel"}));
  EXPECT_TRUE(GameObject::Find("ArsenalPanel"));
}

TEST_F(MenuScene, CompleteMissionScreenShowsItsTextAndIsHiddenWhenTheMainPageReturns) {
  menu().UpdateTextCompleteMission("Complete mission 4 to unlock");
  menu().ActivateCompleteMissionToUnlockScreen(true);
  EXPECT_EQ(menu().completeMissionToUnlockText->text, "Complete mission 4 to unlock");
  game.Press("ActivateCompleteMissionToUnlockScreenButton");
  EXPECT_FALSE(GameObject::Find("CompleteMissionToUnlockScreen"));
  // Shown again to cover the second way it goes away: the shop is opened over the main page, and
  // going back hides the notice along with the shop.
  menu().ActivateCompleteMissionToUnlockScreen(true);
  menu().OpenShop();
  menu().GoBack();
  EXPECT_FALSE(GameObject::Find("CompleteMissionToUnlockScreen"));
}

TEST_F(MenuScene, ReadOutsFollowTheStoreAndTestAidsSaturate) {
  DataSaver::Cash = 750;
  DataSaver::Gold = 12;
  // The read-outs pick up values written straight to the store on the next frame. The test aids
  // below are checked without a step, so they must refresh the text themselves.
  game.Step();
  EXPECT_EQ(menu().cashDisplaytxt->text, "750");
  EXPECT_EQ(menu().goldDisplaytxt->text, "12");
  EXPECT_EQ(GameObject::Find("AddCashButton"), nullptr) << "no free money without --test-aids";
  menu().AddCash();
  EXPECT_EQ(menu().cashDisplaytxt->text, "100750");
  // Gold is 5 short of the largest int, so the added amount has to stop at the maximum instead of
  // wrapping. Cash has room and takes the full amount: 100750 + 100000 = 200750.
  DataSaver::Gold = INT32_MAX - 5;
  menu().AddUnlimitedCurrency();
  EXPECT_EQ(DataSaver::Gold, INT32_MAX);
  EXPECT_EQ(menu().cashDisplaytxt->text, "200750");
}

TEST(MenuTestAids, ButtonsExistOnlyWhenAskedFor) {
  GameWorld game;
  // The flag has to be set before the load, because the buttons are made with the scene. It is
  // static and outlives this world, so it is cleared again once the scene is up.
  MenuScenes::testAids = true;
  CreateServiceObjects();
  SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
  game.Step(2);
  MenuScenes::testAids = false;
  game.Press("AddUnlimitedCurrencyButton");
  EXPECT_EQ(DataSaver::Cash, 100000);
  EXPECT_EQ(DataSaver::Gold, 100000);
  EXPECT_EQ(GameObject::Find("goldDisplaytxt")->GetComponent<Text>()->text, "100000");
}

TEST_F(MenuScene, HapticTickHasItsCooldownAndFollowsTheSetting) {
  DataSaver::Heptic = 1;
  menu().VibrateDevice(0.5f);
  menu().VibrateDevice(0.5f);
  EXPECT_EQ(Vibrations(), 1u);
  EXPECT_EQ(game.TraceOfKind("vibrate")[0]["ms"], 20);
  game.StepSeconds(0.1);
  menu().VibrateDevice(0.5f);
  EXPECT_EQ(Vibrations(), 1u) << "within 0.12 s of the last";
  // 0.1 s + 0.05 s = 0.15 s since the first tick, past the 0.12 s cooldown. The refused call at
  // 0.1 s must not restart it, or this one would be refused too.
  game.StepSeconds(0.05);
  menu().VibrateDevice(0.5f);
  EXPECT_EQ(Vibrations(), 2u);
  DataSaver::Heptic = 0;
  // Waits out the cooldown, so that only the setting can be what stops this tick.
  game.StepSeconds(1);
  menu().VibrateDevice(0.5f);
  EXPECT_EQ(Vibrations(), 2u);
}

TEST_F(MenuScene, EscapePressesTheTopPanelsBackOrCloseButtonAndNothingOnTheMainPage) {
  EXPECT_EQ(menu().TopPanelBackButton(), nullptr);
  menu().OpenSettings();
  Button* back = menu().TopPanelBackButton();
  ASSERT_NE(back, nullptr);
  // The button found must sit directly in the top panel, not in the main page that is still active
  // below it.
  EXPECT_EQ(back->gameObject()->transform()->parent()->gameObject()->name, "settingsPanel");
  menu().OpenWeaponUnlocked();
  ASSERT_NE(menu().TopPanelBackButton(), nullptr);
  EXPECT_EQ(menu().TopPanelBackButton()->gameObject()->name, "CloseWeaponUnlockedPanelButton");
}

TEST_F(MenuScene, DumpShowsTheStackBarAndMask) {
  menu().OpenArsenal();
  menu().OpenNotEnoughCash();
  const nlohmann::ordered_json d = DumpMenu();
  EXPECT_EQ(d["panelStack"], nlohmann::ordered_json({"mainMenuPanel", "ArsenalPanel", "NotEnoughCurrencyPanel"}));
  // The bar keeps the arsenal's entry, since the notice over it has none of its own, while the
  // mask already follows the notice.
  EXPECT_EQ(d["bar"], 1);
  EXPECT_EQ(d["mask"], "UILayerMask");
  EXPECT_TRUE(d.contains("music"));
  EXPECT_TRUE(d["listenerVolume"].is_number());
}

// The expected scale is the screen's height/width over the reference's, held between 0.9 and 1.1.
// For 1200 x 2000 that is 1.6667 / 1.7778 = 0.9375, inside the bounds; 900 x 2000 gives 1.25 and
// is cut to 1.1; 1536 x 2048 gives 0.75 and is raised to 0.9. A width of 0 has no shape to compare
// and yields 1.
TEST(PanelScaler, ScaleByScreenShape) {
  struct Row {
    float width, height, scale;
  };
  const Row rows[] = {{900, 2000, 1.1f}, {1080, 1920, 1.0f}, {1536, 2048, 0.9f}, {1170, 2340, 1.1f},
                      {1200, 2000, 0.9375f}, {0, 1920, 1.0f}};
  for (const Row& r : rows)
    EXPECT_NEAR(PanelScaleForScreen(r.width, r.height, 1080, 1920, 0.9f, 1.1f), r.scale, 1e-4f)
        << r.width << " x " << r.height;
}

}  // namespace
}  // namespace gv::test
