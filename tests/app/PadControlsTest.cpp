/*
 * Drives the game in-process with injected pad and touch events and checks what the player would
 * see. An injected event has to be followed by a step of the world before its effect is looked at.
 * The PadInLevel fixture plays up to the first stop of a level, where aiming, reloading and
 * throwing are possible; the PadMenus tests need only a small page or the main menu. Scene objects
 * are found by name or path, so renaming one in the layout breaks the tests here.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/PadControls.hpp"
#include "app/ScriptRunner.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelScenes.hpp"
#include "menus/ControlsPanel.hpp"
#include "menus/MenuScenes.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/input/Input.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "player/CharacterActions.hpp"
#include "player/MovableCrosshair.hpp"
#include "player/Weapon.hpp"
#include "progress/DataSaver.hpp"
#include "services/Services.hpp"
#include "support/GameWorld.hpp"

namespace gv::test {
namespace {

// An object under a switched-off parent counts as hidden, and so does an empty handle.
bool Shown(const Handle<GameObject>& o) { return o && o->activeInHierarchy(); }
// A name that is not found also counts as hidden, so expecting false here does not prove that the
// object exists.
bool Shown(const char* nameOrPath) {
  GameObject* o = FindScriptObject(nameOrPath);
  return o && o->activeInHierarchy();
}

// A pad button pressed and let go, with the frames it takes to be read.
void Tap(TestWorld& tw, PadButton b) {
  // Press and release are stepped apart, so two taps in a row are read as two presses and not as
  // one long one.
  Input::InjectPadButton(b, true);
  tw.Step();
  Input::InjectPadButton(b, false);
  tw.Step();
}

// Level 2 with a pad plugged in, stepped until the soldier takes cover at the first stop.
class PadInLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    // The result is dropped; the call is made for its effect, ahead of the first scene.
    PadControls::current();
    // The level is chosen before its scene is loaded.
    DataSaver::currentLevel = 2;
    DataSaver::GlobalLevels = 2;
    DataSaver::PPAccepted = 1;
    DataSaver::SecondWeaponSlot = 1;
    SceneManager::LoadScene(MenuScenes::kLevelStart);
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the soldier
    // without checking for him again.
    ASSERT_TRUE(game.StepUntilScene(LevelScenes::kController, 20));
    Input::InjectPadConnected(true);
    // Gives up after 40 s on the unscaled clock. In the loop below soldier() is asked first, and
    // since it is null without a handler, h() is safe to follow once it has answered.
    const double end = Time::unscaledTime() + 40;
    while (Time::unscaledTime() < end && !(soldier() && soldier()->isInCover && Shown(h()->GrenadeButton))) game.Step();
    ASSERT_TRUE(soldier() && soldier()->isInCover) << "the soldier never reached the first stop";
    game.StepSeconds(0.5);
  }
  // Both helpers look the object up again at each call, so no pointer is kept from one step to the
  // next.
  GameplayHandler* h() { return GameplayHandler::instance.get(); }
  CharacterActions* soldier() { return h() ? h()->characterActions.get() : nullptr; }

  GameWorld game;
};

// The pad's mapping, event by event, in play at a stop: what each default binding does.
TEST_F(PadInLevel, EachButtonDoesItsAction) {
  struct Row {
    const char* what;
    PadButton button;
    bool down;
    std::function<bool()> done;
  };
  // The rows are one sequence, each starting from the state the last one left. Pausing belongs to
  // the press: letting Start go must leave the game paused, and only the second press resumes it.
  // Rows that return true merely release a button, so that a later press counts as new.
  const Row rows[] = {
      {"RT pulled aims", PadButton::RightTrigger, true, [&] { return h()->isInAimState; }},
      {"RT let go aims out", PadButton::RightTrigger, false, [&] { return !h()->isInAimState; }},
      {"RB takes weapon 2", PadButton::RightShoulder, true, [&] { return soldier()->isSwitchingWeapon; }},
      {"RB let go", PadButton::RightShoulder, false, [&] { return true; }},
      {"Y throws a grenade", PadButton::Y, true, [&] { return soldier()->isThrowingGrenade(); }},
      {"Y let go", PadButton::Y, false, [&] { return true; }},
      {"X at full health says so", PadButton::X, true, [&] { return Shown(h()->HealthAlreadyFull); }},
      {"X let go", PadButton::X, false, [&] { return true; }},
      {"Start pauses", PadButton::Start, true, [&] { return Time::paused() && Shown(h()->PausePanel); }},
      {"Start let go", PadButton::Start, false, [&] { return Time::paused(); }},
      {"Start again resumes", PadButton::Start, true, [&] { return !Time::paused() && !Shown(h()->PausePanel); }},
      {"Start let go", PadButton::Start, false, [&] { return !Time::paused(); }},
  };
  // Without a grenade in stock the Y row would have nothing to throw.
  DataSaver::GrenadeCount = 2;
  for (const Row& row : rows) {
    // The trigger is injected as an axis, 1 for pulled and 0 for let go. Its button name in the
    // table only picks this branch.
    if (row.button == PadButton::RightTrigger)
      Input::InjectPadAxis(PadAxis::RightTrigger, row.down ? 1.f : 0.f);
    else
      Input::InjectPadButton(row.button, row.down);
    // A single step lies between event and check, so an action that starts later fails its row.
    game.Step();
    EXPECT_TRUE(row.done()) << row.what;
    if (row.button == PadButton::RightShoulder && !row.down) {
      // The swap and the throw take their time; each next row starts from rest.
      for (int f = 0; f < 300 && soldier()->isSwitchingWeapon; ++f) game.Step();
    }
    // The frame limit keeps a throw that never ends from hanging the test.
    if (row.button == PadButton::Y && !row.down)
      for (int f = 0; f < 900 && soldier()->isThrowingGrenade(); ++f) game.Step();
  }
}

TEST_F(PadInLevel, ARemappedButtonDoesTheActionAndTheOldOneNothing) {
  Weapon* gun = soldier()->currentWeapon;
  ASSERT_TRUE(gun);
  std::string said;
  ASSERT_TRUE(ControlBindings::BindPad(ControlAction::Reload, PadButton::Back, said));
  // One round left gives a reload something to do, so a gun that does not reload cannot be
  // explained by a full magazine.
  gun->currentAmmo = 1;
  // The old button goes first: after Back the gun would already be reloading, and A could not be
  // shown to do nothing.
  Tap(game, PadButton::A);
  EXPECT_FALSE(gun->isReloading) << "A is no longer reload";
  Tap(game, PadButton::Back);
  EXPECT_TRUE(gun->isReloading);
}

TEST_F(PadInLevel, TheHudShowsThePadsButtonsWhileThePadIsInUse) {
  GameObject* hint = FindScriptObject("GrenadeButton/PadHint_Grenade");
  ASSERT_TRUE(hint);
  EXPECT_FALSE(hint->activeInHierarchy()) << "plugged in but not yet played with";
  // Being plugged in is not enough; a push of the stick is what makes the pad the device in use.
  Input::InjectPadAxis(PadAxis::LeftX, 1);
  game.Step(2);
  EXPECT_TRUE(hint->activeInHierarchy());
  EXPECT_EQ(ObjectIndex(hint).Component<Text>("PadHintText_Grenade")->text, "Y");
  // The aim hint is demanded only while its button is on the screen, since a hidden parent hides
  // the hint as well.
  EXPECT_TRUE(Shown("AimAndFireBtn/PadHint_AimAndFire") || !Shown(h()->AimAndFireBtn));
  Input::InjectPadAxis(PadAxis::LeftX, 0);  // a stick held is a push that goes on
  Input::InjectDown(3, {5, 5});
  game.Step(2);
  EXPECT_FALSE(hint->activeInHierarchy()) << "a finger landed: the touch buttons alone";
  Input::InjectUp(3);
  game.Step();
}

// The right stick drags the crosshair as a finger does; at rest it leaves it where it is.
TEST_F(PadInLevel, TheRightStickMovesTheCrosshair) {
  MovableCrosshair* crosshair = h()->movableCrosshair;
  ASSERT_TRUE(crosshair);
  // With the assist off, nothing but the stick should move the crosshair.
  DataSaver::AimAssist = 0;
  const Vector2 before = crosshair->position();
  Input::InjectPadAxis(PadAxis::RightX, 1);
  game.StepSeconds(0.1);
  const Vector2 moved = crosshair->position();
  // At full speed 0.1 s would cover kPadAimSpeed * 0.1. Half of that is demanded, which leaves
  // room for a slow start.
  EXPECT_GT(moved.x - before.x, MovableCrosshair::kPadAimSpeed * 0.05f);
  EXPECT_NEAR(moved.y, before.y, 1);
  Input::InjectPadAxis(PadAxis::RightX, 0.1f);  // inside the dead zone
  game.StepSeconds(0.1);
  // Measured from where the first push ended, not from the start, so only drift during the second
  // 0.1 s counts.
  EXPECT_NEAR(crosshair->position().x, moved.x, 0.5f);
}

// A page of three buttons in a row and a sheet over the right one: the focus walks what a finger
// could press.
UiNode Page() {
  auto node = [](const char* name, UiNode::Kind kind, float x, float y, float w, float h) {
    UiNode n;
    n.name = name;
    n.kind = kind;
    n.x = x;
    n.y = y;
    n.width = w;
    n.height = h;
    return n;
  };
  // MiddleButton covers x 860 to 1060, so its centre, 960, is that of the 1920 wide canvas. Sheet
  // covers 1400 to 1900 by 400 to 800 and hides all of RightButton, at 1500 to 1700 by 500 to 600.
  // It is the last child and so lies on top; moving it forward in the list would change the test.
  UiNode canvas = node("PageCanvas", UiNode::Kind::Canvas, 0, 0, 1920, 1080);
  canvas.children = {node("LeftButton", UiNode::Kind::Button, 100, 500, 200, 100),
                     node("MiddleButton", UiNode::Kind::Button, 860, 500, 200, 100),
                     node("RightButton", UiNode::Kind::Button, 1500, 500, 200, 100),
                     node("Sheet", UiNode::Kind::Image, 1400, 400, 500, 400)};
  return canvas;
}

TEST(PadMenus, TheFocusWalksWhatAFingerCouldPressAndAPressesIt) {
  GameWorld game;
  PadControls::current();
  const ObjectIndex ui(UiLayout::Build(Page()));
  int leftClicks = 0;
  ui.Component<Button>("LeftButton")->onClick.AddListener([&] { ++leftClicks; });
  Input::InjectPadConnected(true);
  game.Step();
  // A dash stands for no focus, which spares each check a null test.
  auto focus = [] { GameObject* f = PadControls::current().focused(); return f ? f->name : std::string("-"); };
  EXPECT_EQ(focus(), "-");
  // This press is used up by showing the focus and clicks nothing.
  Tap(game, PadButton::A);
  EXPECT_EQ(focus(), "MiddleButton") << "the first press shows the focus, nearest the middle";
  EXPECT_EQ(leftClicks, 0);
  ASSERT_TRUE(FindScriptObject("MiddleButton/PadFocusFrame"));
  Tap(game, PadButton::DPadRight);
  EXPECT_EQ(focus(), "MiddleButton") << "the right button lies under the sheet";
  // The stick moves the focus as the D-pad does.
  Input::InjectPadAxis(PadAxis::LeftX, -0.9f);
  game.Step();
  EXPECT_EQ(focus(), "LeftButton");
  EXPECT_FALSE(FindScriptObject("MiddleButton/PadFocusFrame")) << "the frame went with the focus";
  // The stick is centred before A, so that it cannot move the focus again in between.
  Input::InjectPadAxis(PadAxis::LeftX, 0);
  game.Step();
  Tap(game, PadButton::A);
  game.Step(2);
  EXPECT_EQ(leftClicks, 1) << "A presses through the event system";
  // A real touch would end the pad's turn, so the press that the pad sends must not be taken for
  // one.
  EXPECT_TRUE(Input::padInUse()) << "the pad's own press is no finger of the player";

  ui.Get("Sheet")->SetActive(false);
  // From LeftButton it takes two moves, through MiddleButton, to reach RightButton now that the
  // sheet is gone.
  Tap(game, PadButton::DPadRight);
  Tap(game, PadButton::DPadRight);
  EXPECT_EQ(focus(), "RightButton");
  // MiddleButton is 640 units away and LeftButton 1400, so the middle one is the nearest left.
  ui.Get("RightButton")->SetActive(false);
  game.Step();
  EXPECT_EQ(focus(), "MiddleButton") << "a focused button gone: the nearest takes the focus";
  Input::InjectPadConnected(false);
  game.Step(2);
  EXPECT_EQ(focus(), "-");
}

// The settings' controls panel with the pad: a button already taken is refused with a message,
// a free one is bound, stored and shown.
TEST(PadMenus, TheControlsPanelBindsThePadsNextButton) {
  GameWorld game;
  PadControls::current();
  DataSaver::PPAccepted = 1;
  DataSaver::FirstSession = 1;
  CreateServiceObjects();
  SceneManager::LoadScene("MainMenu");
  game.Step(3);
  game.Press("OpenSettingsButton");
  game.Press("OpenControlsButton");
  ASSERT_TRUE(Shown("ControlsPanel"));
  EXPECT_EQ(FindScriptObject("PadBindingText_Grenade")->GetComponent<Text>()->text, "Y");
  Input::InjectPadConnected(true);
  game.Press("PadBindingButton_Grenade");
  EXPECT_EQ(FindScriptObject("PadBindingText_Grenade")->GetComponent<Text>()->text, ControlsPanel::kWaitPad);
  // Finds the text anew at each call, so it gives the message as it stands then.
  auto message = [] { return FindScriptObject("ControlsMessageText")->GetComponent<Text>()->text; };
  // A refusal also ends the waiting and brings the old label back, which is why the binding button
  // is pressed again before each further try.
  Tap(game, PadButton::LeftShoulder);
  EXPECT_EQ(message(), "LB is already used by Weapon 1");
  EXPECT_EQ(FindScriptObject("PadBindingText_Grenade")->GetComponent<Text>()->text, "Y");
  game.Press("PadBindingButton_Grenade");
  Tap(game, PadButton::A);  // A waits for its binding too: it presses nothing now
  EXPECT_EQ(message(), "A is already used by Reload");
  game.Press("PadBindingButton_Grenade");
  Tap(game, PadButton::LeftStick);
  EXPECT_EQ(message(), "Grenade: LS");
  // The binding is stored under the action's name and by the button's short label, the same text
  // the panel shows.
  EXPECT_EQ(Prefs::GetString("PadBinding_Grenade"), "LS");
  EXPECT_EQ(FindScriptObject("PadBindingText_Grenade")->GetComponent<Text>()->text, "LS");

  game.Press("KeyBindingButton_Medkit");
  // The key is handed straight to the panel that is listening, so the binding button must have
  // been pressed just before.
  ControlsPanel::Listening()->CaptureKey("G");
  EXPECT_EQ(message(), "G is already used by Grenade");
  game.Press("KeyBindingButton_Medkit");
  ControlsPanel::Listening()->CaptureKey("Q");
  EXPECT_EQ(Prefs::GetString("KeyBinding_Medkit"), "Q");

  game.Press("ResetControlsButton");
  // Resetting removes the stored key instead of storing the default, and the label falls back to
  // Y.
  EXPECT_FALSE(Prefs::HasKey("PadBinding_Grenade"));
  EXPECT_EQ(FindScriptObject("PadBindingText_Grenade")->GetComponent<Text>()->text, "Y");
  game.Press("ControlsPanel/GoBackButton");
  EXPECT_FALSE(Shown("ControlsPanel"));
  EXPECT_TRUE(Shown("settingsPanel")) << "back to the settings it was opened from";
}

}  // namespace
}  // namespace gv::test
