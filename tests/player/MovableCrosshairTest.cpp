#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "level/CoverPoint.hpp"
#include "level/GameplayHandler.hpp"
#include "level/LevelsHandler.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/prefs/Prefs.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "player/MovableCrosshair.hpp"
#include "progress/DataSaver.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

constexpr float kFrame = 1.0f / 60;  // seconds of one headless frame

// The shipped gameplay HUD on a screen of the given size, a main camera at the origin looking
// along +Z, and the crosshair on an object of its own, wired by the layout's names. Tests change
// the crosshair's fields before the first frame, which runs its Start.
class CrosshairScene {
 public:
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  ObjectIndex ui;
  Camera* camera = nullptr;
  MovableCrosshair* crosshair = nullptr;

  explicit CrosshairScene(int screenWidth = Screen::kHeadlessWidth, int screenHeight = Screen::kHeadlessHeight) {
    Prefs::Install(store.get());
    // Set before the layout and the camera are made, so both are built on a screen of the
    // requested size.
    Screen::SetResolution(screenWidth, screenHeight);
    auto layout = UiLayout::Load(std::string(GUNVALE_SOURCE_DIR) + "/content/ui/gunvale_controller.json");
    // A fatal assertion cannot be used in a constructor, as it returns from the function; hence a
    // plain expectation and a second test before the value is used.
    EXPECT_TRUE(layout.ok());
    if (layout.ok()) ui.Add(UiLayout::Build(*layout.value));
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = Camera::kMainCameraTag;
    camera = cameraObject->AddComponent<Camera>();
    // No frame is stepped here, so Start is still pending and a test can change the fields first.
    crosshair = GameObject::Create("MovableCrosshair")->AddComponent<MovableCrosshair>();
    crosshair->WireFromLayout(ui);
  }
  // Without this the next scene would inherit the portrait size of a limits row, or a pointer to a
  // destroyed store.
  ~CrosshairScene() {
    Prefs::Install(nullptr);
    Screen::SetResolution(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
  }
  CrosshairScene(const CrosshairScene&) = delete;
  CrosshairScene& operator=(const CrosshairScene&) = delete;

  // Finger 0, as the player's thumb: each call delivers its event in one frame.
  void Down(Vector2 screenPoint) {
    finger_ = screenPoint;
    Input::InjectDown(0, finger_);
    tw.Step();
  }
  void MoveBy(Vector2 pixels) {
    finger_ += pixels;
    Input::InjectMove(0, finger_);
    tw.Step();
  }
  void Up() {
    Input::InjectUp(0);
    tw.Step();
  }
  // A whole drag from the screen's centre by `pixels`, lifting at the end.
  void Drag(Vector2 pixels) {
    Down({960, 540});
    MoveBy(pixels);
    Up();
  }

  // An enemy standing at a world point, made the crosshair's target.
  Transform* Target(Vector3 world) {
    Transform* t = GameObject::Create("Enemy")->transform();
    t->SetPosition(world);
    crosshair->enemy = t;
    return t;
  }

  // Relative to the element's own parent, so a leg's value is its distance from the crosshair's
  // middle and does not change with a drag.
  Vector2 Local(const char* name) const {
    const Vector3& p = ui.Get(name)->transform()->localPosition();
    return {p.x, p.y};
  }
  GameObject* marker() const { return ui.Get("HitEffect"); }

 private:
  Vector2 finger_;
};

// Each axis is held to the tolerance by itself, so a failure names the axis that is off.
void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// [SECTION] Wiring and touch drag

TEST(MovableCrosshairWiring, TheLayoutNamesReachEveryPartAndTheRootStartsAtTheCanvasCentre) {
  CrosshairScene s;
  MovableCrosshair* c = s.crosshair;
  EXPECT_EQ(c->crosshairParent->gameObject(), s.ui.Get("Crosshair"));
  EXPECT_EQ(c->legUp->gameObject(), s.ui.Get("LegUp"));
  EXPECT_EQ(c->legDown->gameObject(), s.ui.Get("LegDown"));
  EXPECT_EQ(c->legLeft->gameObject(), s.ui.Get("LegLeft"));
  EXPECT_EQ(c->legRight->gameObject(), s.ui.Get("LegRight"));
  EXPECT_EQ(c->hitEffect->gameObject(), s.marker());
  EXPECT_EQ(c->canvas->gameObject(), s.ui.Get("GameplayCanvas"));
  // This frame runs Start, which finds the camera and hides the marker; the wiring checked above
  // needs no frame.
  s.tw.Step();
  EXPECT_EQ(c->mainCamera.get(), s.camera);
  EXPECT_FALSE(s.marker()->activeSelf());
  ExpectNear(c->position(), {0, 0}, 1e-3f);
  // Canvas-local is what the weapon turns into a screen point: the centre of the screen.
  const Vector3 screen = c->crosshairParent->transform()->position();
  ExpectNear({screen.x, screen.y}, {960, 540}, 1e-3f);
}

TEST(MovableCrosshairDrag, TheFingerMovesItBySensitivityAndItsScreenPointFollows) {
  CrosshairScene s;
  s.crosshair->sensitivity = 3;
  // Landing alone moves nothing. The two moves add up to (15, -16), and three times that is (45,
  // -48), or pixel (960 + 45, 540 - 48) on the screen.
  s.Down({960, 540});
  s.MoveBy({10, -20});
  s.MoveBy({5, 4});
  EXPECT_TRUE(s.crosshair->isDragging);
  ExpectNear(s.crosshair->position(), {45, -48}, 1e-3f);
  const Vector3 screen = s.crosshair->crosshairParent->transform()->position();
  ExpectNear({screen.x, screen.y}, {1005, 492}, 1e-3f, "unconverted on the reference screen");
  // A move of a hundredth of a pixel or less is a trembling finger, not a drag.
  s.Up();
  EXPECT_FALSE(s.crosshair->isDragging);
  s.Down({960, 540});
  // Below the hundredth of a pixel that counts as a drag, so both the flag and the position must
  // stay as they were.
  s.MoveBy({0.005f, 0});
  EXPECT_FALSE(s.crosshair->isDragging);
  ExpectNear(s.crosshair->position(), {45, -48}, 1e-3f);
}

TEST(MovableCrosshairDrag, OnlyTheFirstFingerDrags) {
  CrosshairScene s;
  s.Down({1700, 150});  // the aim button's finger lands first and rests
  Input::InjectDown(1, {900, 500});
  s.tw.Step();
  // The second finger travels 200 pixels each way, so following it by mistake could not go
  // unnoticed.
  Input::InjectMove(1, {1100, 700});
  s.tw.Step();
  EXPECT_FALSE(s.crosshair->isDragging);
  ExpectNear(s.crosshair->position(), {0, 0}, 1e-3f);
}

// The limits are half the screen in canvas units plus the margins; the upper one uses the
// horizontal margin. A screen smaller than the reference reaches the same canvas edges (its
// limits once came from its pixels: 690 and 410 in a 1280 x 720 window, the middle of the
// screen); a portrait screen sees a taller canvas.
TEST(MovableCrosshairDrag, DragsStopAtTheLimitsOfTheScreenAndItsMargins) {
  struct Row {
    int width, height;      // pixels
    float marginX, marginY;  // canvas units
    float xLimit, yLowest, yHighest;  // canvas units
  };
  const float portraitHalf = 1920.0f / 1080 * 1920 / 2;  // half the canvas height on 1080 x 1920
  const Row rows[] = {
      {1920, 1080, 50, 50, 1010, -590, 590},
      {1280, 720, 50, 50, 1010, -590, 590},
      {1280, 720, 50, 80, 1010, -620, 590},
      {1280, 1024, 50, 50, 1010, -818, 818},
      {1080, 1920, 50, 50, 1010, -portraitHalf - 50, portraitHalf + 50},
      {1920, 1080, 50, 80, 1010, -620, 590},
      {1080, 1920, 50, 80, 1010, -portraitHalf - 80, portraitHalf + 50},
      {1920, 1080, 0, 80, 960, -620, 540},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.width << "x" << r.height << " margins " << r.marginX << ", " << r.marginY);
    CrosshairScene s(r.width, r.height);
    s.crosshair->boundsMarginX = r.marginX;
    s.crosshair->boundsMarginY = r.marginY;
    s.Down({100, 100});
    s.MoveBy({5000, 5000});
    ExpectNear(s.crosshair->position(), {r.xLimit, r.yHighest}, 1e-3f, "up and right");
    s.MoveBy({-9000, -9000});
    ExpectNear(s.crosshair->position(), {-r.xLimit, r.yLowest}, 1e-3f, "down and left");
  }
}

// [SECTION] Aim assist

TEST(MovableCrosshairAssist, ItGlidesOntoAnOnScreenAimPointAndToTheCentreOtherwise) {
  struct Row {
    const char* what;
    Vector3 target;  // world metres; the camera is at the origin looking along +Z
    Vector3 offset;  // OffsetManager
    bool onScreen;
  };
  // The two off-screen rows in front of the camera lie far outside the view: 40 m across at 10 m
  // ahead is about 76 degrees off the axis, and 30 m up about 72.
  const Row rows[] = {
      {"in view", {2, 1, 10}, {0, 0, 0}, true},
      {"in view through the aim offset", {-1, 0, 8}, {0, 1.5f, 0}, true},
      {"behind the camera", {1, 0, -10}, {0, 0, 0}, false},
      {"beside the view", {40, 0, 10}, {0, 0, 0}, false},
      {"pushed out of view by the offset", {0, 0, 10}, {0, 30, 0}, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    CrosshairScene s;
    s.crosshair->OffsetManager = r.offset;
    s.Drag({300, -200});  // the assist has to undo a drag: no target while dragging
    // The drag leaves it about 361 units from the centre, so ending at the goal proves that the
    // assist moved it.
    ASSERT_GT(s.crosshair->position().magnitude(), 300);
    s.Target(r.target);
    s.tw.StepSeconds(0.5);
    // Stays zero, the canvas centre, for a row whose aim point is off the screen.
    Vector2 expected;
    if (r.onScreen) {
      const Vector3 screen = s.camera->WorldToScreenPoint(r.target + r.offset);
      // Taking off half of 1920 by 1080 turns the pixel into a canvas-local position.
      expected = {screen.x - 960, screen.y - 540};
      ASSERT_TRUE(expected.magnitude() > 50) << "a goal away from the centre";
    }
    ExpectNear(s.crosshair->position(), expected, 0.5f);
    // The crosshair moves within the canvas plane; no depth of the target may leak into it.
    EXPECT_EQ(s.crosshair->crosshairParent->transform()->localPosition().z, 0);
  }
}

TEST(MovableCrosshairAssist, AssistOffLeavesTheCrosshairWhereTheFingerLeftIt) {
  for (const int assist : {0, 1}) {
    SCOPED_TRACE(assist);
    CrosshairScene s;
    // Written after the scene exists, because the scene installs the save that holds the setting.
    DataSaver::AimAssist = assist;
    const Vector3 target{3, 0, 10};
    s.Target(target);
    s.Drag({-250, 120});
    s.tw.StepSeconds(1);
    const Vector3 screen = s.camera->WorldToScreenPoint(target);
    // With assist on it ends on the target's projection, and with 0 the drag's offset remains
    // although a target is set.
    const Vector2 expected = assist == 1 ? Vector2{screen.x - 960, screen.y - 540} : Vector2{-250, 120};
    ExpectNear(s.crosshair->position(), expected, 0.5f);
  }
}

TEST(MovableCrosshairAssist, AFingerRestingAfterADragKeepsTheAssistPausedUntilItLifts) {
  CrosshairScene s;
  const Vector3 target{3, 1, 10};
  s.Target(target);
  s.tw.StepSeconds(0.5);  // settled on the target
  const Vector2 onTarget = s.crosshair->position();
  s.Down({960, 540});
  s.tw.StepSeconds(0.2);
  ExpectNear(s.crosshair->position(), onTarget, 0.5f, "a finger that only landed does not pause it");
  s.MoveBy({-400, -100});
  // Read right after the move, before the rest, so any creep while the finger lies still would
  // show.
  const Vector2 dropped = s.crosshair->position();
  s.tw.StepSeconds(1);  // resting: Stationary frames
  ExpectNear(s.crosshair->position(), dropped, 1e-3f, "still paused");
  s.Up();
  s.tw.StepSeconds(0.5);
  ExpectNear(s.crosshair->position(), onTarget, 0.5f, "glides back once lifted");
}

TEST(MovableCrosshairAssist, TheGlideRunsOnGameTime) {
  CrosshairScene s;
  s.Drag({300, 0});
  // This target projects onto the centre, 300 units from the crosshair, so a glide that ignored
  // the time scale would be plain to see.
  s.Target({0, 0, 10});
  // Frames still run at a scale of 0, but no game time passes in them.
  Time::SetTimeScale(0);
  s.tw.StepSeconds(1);
  Time::SetTimeScale(1);
  ExpectNear(s.crosshair->position(), {300, 0}, 1e-3f, "paused");
}

// [SECTION] The target

TEST(MovableCrosshairTarget, TheLevelChoosesOneWhenNoneAndFiringOnlyRetargetsWhileTheStopHasEnemies) {
  CrosshairScene s;
  // The level play controller, level object and stop, inactive: only their fields are used.
  auto* gh = GameObject::Create("GameplayHandler", nullptr, false)->AddComponent<GameplayHandler>();
  auto* level = GameObject::Create("Level", nullptr, false)->AddComponent<LevelsHandler>();
  auto* stop = GameObject::Create("Stop", level->transform(), false)->AddComponent<CoverPoint>();
  gh->currentLevelObject = level;
  gh->movableCrosshair = s.crosshair;
  level->gameplayHandler = gh;
  level->currentCoverPoint = stop;
  s.crosshair->gameplayHandler = gh;
  Transform* first = GameObject::Create("First")->transform();
  Transform* second = GameObject::Create("Second")->transform();
  Transform* shot = GameObject::Create("Shot")->transform();

  s.tw.Step();
  EXPECT_FALSE(s.crosshair->enemy) << "nobody listed yet";
  // Shot is deliberately not in the list; firing may still choose it as long as the list is not
  // empty.
  stop->Enemies = {first, second};
  s.tw.Step();
  EXPECT_EQ(s.crosshair->enemy.get(), first);
  s.crosshair->SetNewEnemyWhileFiring(shot);
  EXPECT_EQ(s.crosshair->enemy.get(), shot);
  s.crosshair->MakeEnemyNull();
  EXPECT_FALSE(s.crosshair->enemy);
  // MakeEnemyNull only clears the target. The next frame finds none and takes the first of the
  // stop's list again.
  s.tw.Step();
  EXPECT_EQ(s.crosshair->enemy.get(), first) << "chosen again in the next frame";
  stop->Enemies.clear();
  // With the list empty the call is ignored, so the target stays First and does not become Shot.
  s.crosshair->SetNewEnemyWhileFiring(shot);
  EXPECT_EQ(s.crosshair->enemy.get(), first) << "a stop with nobody listed keeps the target";
}

// [SECTION] Legs and hit marker

TEST(MovableCrosshairLegs, TheyCloseInWhileAimingAndSpreadWhenReleased) {
  CrosshairScene s;
  s.Target({0, 0, 10});
  // The third pass closes the legs again after a release, which a change that worked only once
  // would fail.
  for (const bool zoomed : {true, false, true}) {
    SCOPED_TRACE(zoomed);
    s.crosshair->isZoomed = zoomed;
    s.tw.StepSeconds(2);
    const float spread = zoomed ? 15.0f : 30.0f;
    EXPECT_NEAR(s.crosshair->currentSpread, spread, 0.01f);
    ExpectNear(s.Local("LegUp"), {0, spread}, 0.01f, "up");
    ExpectNear(s.Local("LegDown"), {0, -spread}, 0.01f, "down");
    ExpectNear(s.Local("LegLeft"), {-spread, 0}, 0.01f, "left");
    ExpectNear(s.Local("LegRight"), {spread, 0}, 0.01f, "right");
  }
}

TEST(MovableCrosshairLegs, AHitBouncesThemOutForAMoment) {
  CrosshairScene s;
  s.Target({0, 0, 10});
  // Lets the spread settle at its resting 30 first, so that a peak above 31 can come only from the
  // hit.
  s.tw.StepSeconds(1);
  s.crosshair->ShowHitEffect();
  float widest = 0;
  // The widest value over six frames, 0.1 s, is kept, so the test does not depend on the frame in
  // which the bounce peaks.
  for (int i = 0; i < 6; ++i) {
    s.tw.Step();
    widest = Mathf::Max(widest, s.crosshair->currentSpread);
  }
  EXPECT_GT(widest, 31.0f);
  s.tw.StepSeconds(2);
  EXPECT_NEAR(s.crosshair->currentSpread, 30.0f, 0.01f);
}

TEST(MovableCrosshairHitMarker, ALaterHitExtendsTheOnePulseWhichThenRestoresTheScaleAndHides) {
  CrosshairScene s;
  // Not a scale of one, so a pulse that ended at one instead of the authored value would be
  // caught. It is set before the frame that runs Start.
  const Vector3 authored{2, 2, 1};
  s.marker()->transform()->SetLocalScale(authored);
  s.tw.Step();
  // Moves the crosshair off the centre, so a marker left at the centre would fail the position
  // check below.
  s.Drag({200, 100});

  const float firstHit = Time::time();
  s.crosshair->ShowHitEffect();
  EXPECT_TRUE(s.marker()->activeSelf());
  s.tw.Step(3);  // 0.05 s
  const float secondHit = Time::time();
  EXPECT_NEAR(secondHit - firstHit, 0.05f, 1e-4f);
  s.crosshair->ShowHitEffect();

  float largest = 0;
  // The second hit keeps the marker up for six frames. The loop stops a frame and a half early,
  // after five steps, and two more then pass the end. The first hit alone would have expired three
  // frames in, so the loop also proves the extension.
  while (Time::time() < secondHit + 0.1f - kFrame * 1.5f) {
    s.tw.Step();
    ASSERT_TRUE(s.marker()->activeSelf()) << "shown until 0.1 s after the second hit, at " << Time::time();
    largest = Mathf::Max(largest, s.marker()->transform()->localScale().x);
    const Vector3 at = s.marker()->transform()->position();
    const Vector3 crosshairAt = s.crosshair->crosshairParent->transform()->position();
    ExpectNear({at.x, at.y}, {crosshairAt.x, crosshairAt.y}, 1e-3f, "on the crosshair");
  }
  EXPECT_GT(largest, 2.0f);
  // The pulse may swell to 1.3 times the authored scale, here 2.6; a second hit that multiplied an
  // already swollen scale would exceed this.
  EXPECT_LE(largest, 2.0f * 1.3f + 1e-4f);
  s.tw.Step(2);
  EXPECT_FALSE(s.marker()->activeSelf());
  EXPECT_EQ(s.marker()->transform()->localScale(), authored);

  s.crosshair->ShowHitEffect();
  EXPECT_TRUE(s.marker()->activeSelf()) << "a hit after the pulse starts a new one";
}

TEST(MovableCrosshairVisibility, HidingTheRootKeepsTheComponentRunning) {
  CrosshairScene s;
  s.tw.Step();
  // Only the crosshair's root is switched off. The component sits on an object of its own, so its
  // updates go on.
  s.crosshair->ActivateDeactivateCrosshair(false);
  EXPECT_FALSE(s.crosshair->crosshairParent->gameObject()->activeSelf());
  s.crosshair->ShowHitEffect();
  s.tw.StepSeconds(0.3);
  // activeSelf reads the marker's own flag, so a hidden parent cannot make this pass; the pulse
  // must have ended by itself.
  EXPECT_FALSE(s.marker()->activeSelf()) << "the pulse ran to its end behind the hidden root";
  s.crosshair->ActivateDeactivateCrosshair(true);
  EXPECT_TRUE(s.crosshair->crosshairParent->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gv::test
