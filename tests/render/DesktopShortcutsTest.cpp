/*
 * Drives the desktop keys and the loss of window focus against a running game and checks what they
 * do to the level and the menu. Most tests share a fixture that loads level 2 and steps the world
 * until the pause button shows; the last two build their own world, one with no level and one with
 * the menu scene. Input goes straight into DesktopShortcuts, and the results are read from the
 * gameplay handler, the clock, the soldier or the menu's panel stack. Where a result may take a
 * frame to appear, the world is stepped before it is checked.
 */
#include <gtest/gtest.h>

#include "app/DesktopShortcuts.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelScenes.hpp"
#include "player/CharacterActions.hpp"
#include "player/Weapon.hpp"
#include "progress/ControlBindings.hpp"
#include "level/GameContent.hpp"
#include "menus/MainMenuManagerScript.hpp"
#include "menus/MenuScenes.hpp"
#include "services/Services.hpp"
#include "progress/DataSaver.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// An empty handle counts as not shown, and so does an object that is itself active under an
// inactive parent.
bool Shown(const Handle<GameObject>& o) { return o && o->activeInHierarchy(); }

// Level 2 started as --level 2 starts it, stepped until its pause button shows.
class LevelTwo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The progress values are set before the scene loads, so that the start scene already finds
    // level 2 chosen.
    DataSaver::currentLevel = 2;
    DataSaver::GlobalLevels = 2;
    DataSaver::PPAccepted = 1;
    SceneManager::LoadScene(MenuScenes::kLevelStart);
    ASSERT_TRUE(game.StepUntilScene(LevelScenes::kController, 20));
    // The wait is bounded by unscaled time, which runs on even if the game's time scale is zero.
    // If the button never shows, the loop ends and the assertion after it reports the failure.
    const double end = Time::unscaledTime() + 20;
    while (Time::unscaledTime() < end && !(handler() && Shown(handler()->PauseButton))) game.Step();
    ASSERT_TRUE(handler() && Shown(handler()->PauseButton)) << "the level's HUD never showed";
    game.StepSeconds(0.5);  // past the level's start events
  }
  // Looked up anew at each call, since the instance may be null until the level's scene is up; the
  // wait in SetUp tests it before use.
  GameplayHandler* handler() { return GameplayHandler::instance.get(); }
  size_t ServiceCalls() { return game.TraceOfKind("service").size(); }

  // Declared before keys, so the world exists when the shortcuts are built and outlives them.
  GameWorld game;
  DesktopShortcuts keys;
};

TEST_F(LevelTwo, EscapePausesAndResumesThroughThePauseButtonsActions) {
  // The second argument tells a press from a release, and the third marks the repeat of a held
  // key.
  keys.OnKey(WindowKey::Escape, true, false);
  game.Step();
  EXPECT_TRUE(Time::paused());
  EXPECT_TRUE(Shown(handler()->PausePanel));
  EXPECT_FALSE(Shown(handler()->PauseButton));
  keys.OnKey(WindowKey::Escape, true, true);  // a held key's repeat does not resume
  EXPECT_TRUE(Time::paused());
  keys.OnKey(WindowKey::Escape, false, false);
  keys.OnKey(WindowKey::Escape, true, false);
  game.Step();
  EXPECT_FALSE(Time::paused());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown(handler()->PausePanel));
  EXPECT_TRUE(Shown(handler()->PauseButton));
}

TEST_F(LevelTwo, LosingFocusPausesWithoutTheAdRequestOrTheAnalyticsEvent) {
  // Counted here because starting the level may already have called services; only the difference
  // matters.
  const size_t before = ServiceCalls();
  EXPECT_TRUE(keys.OnFocusLost());
  game.Step();
  EXPECT_TRUE(Time::paused());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown(handler()->PausePanel));
  EXPECT_FALSE(Shown(handler()->HUDCanvas));
  EXPECT_EQ(ServiceCalls(), before) << "no ad and no analytics event";
  EXPECT_FALSE(keys.OnFocusLost()) << "already paused";
  keys.OnKey(WindowKey::Escape, true, false);  // Esc resumes from the focus pause too
  game.Step();
  EXPECT_FALSE(Time::paused());
  EXPECT_TRUE(Shown(handler()->HUDCanvas));
}

TEST_F(LevelTwo, FocusLossLeavesTheVictoryFlowRunning) {
  ASSERT_TRUE(handler()->characterActions);
  // Set by hand to put the level in its won state without playing it. The focus loss must then
  // report false and leave the clock running.
  handler()->characterActions->lastPlayerEliminated = true;
  EXPECT_FALSE(keys.OnFocusLost());
  game.Step();
  EXPECT_FALSE(Time::paused());
}

TEST_F(LevelTwo, SpaceHoldsTheAimAndIsIgnoredBehindThePausePanel) {
  keys.OnKey(WindowKey::Space, true, false);
  EXPECT_TRUE(handler()->isInAimState);
  keys.OnKey(WindowKey::Space, false, false);
  keys.OnKey(WindowKey::Escape, true, false);
  game.Step();
  // Cleared by hand so that a true value below could come only from the Space press made behind
  // the panel.
  handler()->isInAimState = false;
  keys.OnKey(WindowKey::Space, true, false);
  EXPECT_FALSE(handler()->isInAimState);
}

// G and the HUD's grenade button throw the same way, and neither works behind the pause panel.
TEST_F(LevelTwo, GAndTheGrenadeButtonThrowAtTheStop) {
  CharacterActions* soldier = handler()->characterActions;
  ASSERT_TRUE(soldier);
  // Waits for both the cover and the grenade button, because the end of the test presses that
  // button. Thirty seconds bound the wait.
  const double end = Time::unscaledTime() + 30;
  while (Time::unscaledTime() < end && !(soldier->isInCover && Shown(handler()->GrenadeButton))) game.Step();
  ASSERT_TRUE(soldier->isInCover) << "the soldier never reached the first stop";
  // Two grenades, for the two throws made below: one by key, one by button.
  DataSaver::GrenadeCount = 2;
  keys.OnKey(WindowKey::Escape, true, false);
  game.Step();
  // Checked with no step in between, so the key has to act, or be refused, within the call itself.
  keys.OnKey(WindowKey::G, true, false);
  EXPECT_FALSE(soldier->isThrowingGrenade()) << "behind the pause panel";
  keys.OnKey(WindowKey::Escape, true, false);
  game.Step();
  keys.OnKey(WindowKey::G, true, false);
  EXPECT_TRUE(soldier->isThrowingGrenade());
  // The first throw has to end before the button is pressed, or the last check would pass on the
  // key's throw. At most 900 frames are given for it.
  for (int frame = 0; frame < 900 && soldier->isThrowingGrenade(); ++frame) game.Step();
  ASSERT_FALSE(soldier->isThrowingGrenade());
  game.Press("GrenadeButton");
  EXPECT_TRUE(soldier->isThrowingGrenade());
}

// The keys follow the stored bindings: a key bound anew does the action, the old one nothing.
TEST_F(LevelTwo, ARemappedKeyDoesTheActionAndTheOldKeyNothing) {
  Weapon* gun = handler()->characterActions ? handler()->characterActions->currentWeapon.get() : nullptr;
  ASSERT_TRUE(gun);
  std::string said;
  ASSERT_TRUE(ControlBindings::BindKey(ControlAction::Reload, "Q", said));
  gun->currentAmmo = 1;
  // The old key is tried first: once Q has started a reload, isReloading could no longer show that
  // R did nothing.
  keys.OnKey("R", true, false);
  EXPECT_FALSE(gun->isReloading);
  keys.OnKey("Q", true, false);
  EXPECT_TRUE(gun->isReloading);
}

TEST(DesktopShortcuts, WithoutALevelKeysAndFocusLossDoNothing) {
  GameWorld game;
  DesktopShortcuts keys;
  // With no level loaded there is no handler to act on, so each key must return without touching
  // one.
  for (WindowKey k : {WindowKey::Escape, WindowKey::Space, WindowKey::R, WindowKey::G, WindowKey::Num1, WindowKey::Num2})
    keys.OnKey(k, true, false);
  EXPECT_FALSE(keys.OnFocusLost());
  game.Step();
  EXPECT_FALSE(Time::paused());
}

// In the menu Esc goes back as the top panel's back button does, and does nothing on the main page.
TEST(DesktopShortcuts, EscapeInTheMenuGoesBackButNotPastTheMainPage) {
  GameWorld game;
  CreateServiceObjects();
  SceneManager::LoadScene(GameContent::catalogue().gameplay.MenuSceneName);
  game.Step(2);
  MainMenuManagerScript* menu = MainMenuManagerScript::instance.get();
  ASSERT_NE(menu, nullptr);
  DesktopShortcuts keys;
  // The stack is now main page, shop, settings. The first Esc takes off the settings and leaves
  // the shop on top, the second returns to the main page, and the third finds nothing to close, so
  // one panel remains.
  menu->OpenShop();
  menu->OpenSettings();
  keys.OnKey(WindowKey::Escape, true, false);
  EXPECT_EQ(menu->TopPanel(), menu->ShopPanel.get());
  keys.OnKey(WindowKey::Escape, true, false);
  keys.OnKey(WindowKey::Escape, true, false);
  EXPECT_EQ(menu->panelStack.size(), 1u);
  EXPECT_EQ(menu->TopPanel(), menu->mainMenuPanel.get());
  EXPECT_TRUE(menu->mainMenuPanel->activeSelf());
}

}  // namespace
}  // namespace gv::test
