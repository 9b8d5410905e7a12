/*
 * Feeds injected fingers to the event system and checks which object gets which event. ButtonScene
 * lays a button over a backdrop, counts the button's clicks and lets an EventLog write down what
 * reaches the backdrop. The Input::Inject calls queue input and stepping the world delivers it, so
 * a test steps, or uses Tap or Drag, before it reads the results. UiScene::TopAt asks for the
 * topmost target directly, without a touch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiScene.hpp"

namespace gv::test {
namespace {

// Records every event it receives as "name:Event".
class EventLog final : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IInitializePotentialDragHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  // Not owned, and used by Note without a null check: it must be set before the first event
  // arrives, which ButtonScene::Attach does right after adding the component.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnInitializePotentialDrag(PointerEventData&) override { Note("initDrag"); }
  // Only x goes into the log, so the drag tests move along x. The begin event logs the position,
  // the drag event the movement.
  void OnBeginDrag(const PointerEventData& e) override { Note(Cat("beginDrag@", e.position.x)); }
  void OnDrag(const PointerEventData& e) override { Note(Cat("drag+", e.delta.x)); }
  void OnEndDrag(const PointerEventData&) override { Note("endDrag"); }

 private:
  void Note(const std::string& what) { log->push_back(name() + ":" + what); }
};

// A full-screen backdrop with a button at (100, 100)..(200, 200) on it.
struct ButtonScene : UiScene {
  // Members are built in this order, after UiScene's canvas: the backdrop comes first so that the
  // button, a later sibling, lies over it. backLog keeps the address of `log`, so a ButtonScene
  // must stay where it was built.
  Image* back = ImageBox("Back", canvas, {0, 0}, {1920, 1080});
  Image* buttonImage = ImageBox("Button", canvas, {100, 100}, {100, 100});
  Button* button = buttonImage->gameObject()->AddComponent<Button>();
  std::shared_ptr<int> clicks = CountClicks(button);
  std::vector<std::string> log;
  EventLog* backLog = Attach(back->gameObject());

  EventLog* Attach(GameObject* o) {
    EventLog* l = o->AddComponent<EventLog>();
    l->log = &log;
    return l;
  }
};

struct Choice {
  const char* name;
  std::function<void(ButtonScene&)> setup;
  const char* top;  // what lies topmost at (150, 150)
  int clicks;       // of the button after a tap there
};

// Each setup alters a fresh scene before one tap in the middle of the button. The top target and
// the click count are checked separately, since a target may block a touch without clicking.
TEST(EventSystem, TheTopmostTargetTakesTheTouch) {
  const Choice rows[] = {
      {"the button drawn over the backdrop", [](ButtonScene&) {}, "Button", 1},
      {"a later sibling is drawn over it",
       [](ButtonScene& s) {
         UiScene::ImageBox("Cover", s.canvas, {120, 120}, {60, 60});
       },
       "Cover", 0},
      {"a canvas made later is drawn over one of equal sorting order",
       [](ButtonScene&) {
         UiScene::ImageBox("Dialog", UiScene::MakeCanvas("Popup"), {0, 0}, {500, 500});
       },
       "Dialog", 0},
      {"a canvas of lower sorting order is beneath, though made later",
       [](ButtonScene&) {
         // Order -1 puts it below the scene's canvas; being made later counts only between equal
         // orders.
         UiScene::ImageBox("Dialog", UiScene::MakeCanvas("Popup", -1), {0, 0}, {500, 500});
       },
       "Button", 1},
      {"an inactive cover is skipped",
       [](ButtonScene& s) {
         UiScene::ImageBox("Cover", s.canvas, {120, 120}, {60, 60})->gameObject()->SetActive(false);
       },
       "Button", 1},
      {"a cover that is no raycast target is skipped",
       [](ButtonScene& s) {
         UiScene::ImageBox("Cover", s.canvas, {120, 120}, {60, 60})->raycastTarget = false;
       },
       "Button", 1},
      {"a disabled cover graphic is skipped",
       [](ButtonScene& s) {
         UiScene::ImageBox("Cover", s.canvas, {120, 120}, {60, 60})->SetEnabled(false);
       },
       "Button", 1},
      {"a cover under a group that lets touches through",
       [](ButtonScene& s) {
         GameObject* panel = UiScene::Box("Panel", s.canvas, {0, 0}, {1920, 1080});
         panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
         UiScene::ImageBox("Cover", panel->transform(), {120, 120}, {60, 60});
       },
       "Button", 1},
      {"a fully faded cover still blocks",
       [](ButtonScene& s) {
         // Alpha 0 hides the cover but leaves it a target; letting touches through takes
         // blocksRaycasts, as in the row before.
         GameObject* panel = UiScene::Box("Panel", s.canvas, {0, 0}, {1920, 1080});
         panel->AddComponent<CanvasGroup>()->alpha = 0;
         UiScene::ImageBox("Cover", panel->transform(), {120, 120}, {60, 60});
       },
       "Cover", 0},
      {"a button that is not interactable blocks but does not click",
       [](ButtonScene& s) { s.button->interactable = false; }, "Button", 0},
      {"a button in a group that is not interactable blocks but does not click",
       [](ButtonScene& s) { s.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false; },
       "Button", 0},
      {"a group that ignores its parents makes it interactable again",
       [](ButtonScene& s) {
         // The group on the canvas switches off the button below it; the group on the button
         // itself then cuts that inheritance.
         s.canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
         s.button->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
       },
       "Button", 1},
  };
  for (const Choice& row : rows) {
    ButtonScene s;
    row.setup(s);
    EXPECT_EQ(UiScene::TopAt({150, 150}), row.top) << row.name;
    s.Tap({150, 150});
    EXPECT_EQ(*s.clicks, row.clicks) << row.name;
    // The backdrop is a sibling of what lies on top, not its parent, so a press that the top
    // object does not handle must not fall through to it.
    for (const std::string& entry : s.log)
      EXPECT_NE(entry, "Back:down") << row.name << ": nothing reaches beneath";
  }
}

TEST(EventSystem, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  struct Path {
    const char* name;
    Vector2 down, up;
    int clicks;
  };
  const Path rows[] = {
      {"on the button, moving within it", {110, 110}, {190, 190}, 1},
      {"pressed on it, released off it", {150, 150}, {400, 400}, 0},
      {"pressed off it, released on it", {400, 400}, {150, 150}, 0},
      {"pressed on it, released on another button", {150, 150}, {350, 150}, 0},
  };
  for (const Path& row : rows) {
    ButtonScene s;
    // Spans (300, 100) to (400, 200), clear of the first button's edge at x = 200, so (350, 150)
    // is a release on a different button.
    Button* other =
        UiScene::ImageBox("Other", s.canvas, {300, 100}, {100, 100})->gameObject()->AddComponent<Button>();
    std::shared_ptr<int> otherClicks = CountClicks(other);
    s.Drag(row.down, row.up);
    EXPECT_EQ(*s.clicks, row.clicks) << row.name;
    EXPECT_EQ(*otherClicks, 0) << row.name;
    EXPECT_FALSE(s.button->isPressed()) << row.name << ": the release reached the pressed button";
  }
}

TEST(EventSystem, EventsBubbleToTheNearestHandlerAndATapBetweenFramesClicks) {
  ButtonScene s;
  // The button's label is drawn over it and catches the touch; the click goes up to the button.
  Text* label = UiScene::Box("Label", s.button, {10, 10}, {80, 80})->AddComponent<Text>();
  label->text = "PLAY";
  EXPECT_EQ(UiScene::TopAt({150, 150}), "Label");

  // Press and release are both queued before any frame. They are spread over two frames, so a tap
  // shorter than a frame is still seen as pressed and then clicks.
  Input::InjectDown(0, {150, 150});
  Input::InjectUp(0);
  s.tw.Step();
  EXPECT_TRUE(s.button->isPressed()) << "the press arrives in the first frame";
  EXPECT_EQ(*s.clicks, 0);
  s.tw.Step();
  EXPECT_EQ(*s.clicks, 1) << "the release and the click in the second";
}

TEST(EventSystem, ADragBeginsPastTheThresholdAndEndsWithTheRelease) {
  ButtonScene s;
  Input::InjectDown(0, {500, 500});
  s.tw.Step();
  Input::InjectMove(0, {505, 500});  // within the threshold: no drag yet
  s.tw.Step();
  // Past the threshold, the drag begins and moves in the same frame. The delta is counted from the
  // last position, 530 - 505 = 25, not from the press at 500.
  Input::InjectMove(0, {530, 500});
  s.tw.Step();
  Input::InjectMove(0, {560, 500});
  s.tw.Step();
  Input::InjectUp(0);
  s.tw.Step();
  // The release gives up, click and endDrag in that order; the click comes even after a drag,
  // because press and release were on the same object.
  const std::vector<std::string> expected = {"Back:down",    "Back:initDrag", "Back:beginDrag@530",
                                             "Back:drag+25", "Back:drag+30",  "Back:up",
                                             "Back:click",   "Back:endDrag"};
  EXPECT_EQ(s.log, expected);
}

TEST(EventSystem, OneFingerHoldsAButtonWhileAnotherDrags) {
  ButtonScene s;  // the button is the fire button; the backdrop takes the crosshair drags
  Input::InjectDown(0, {150, 150});
  s.tw.Step();
  Input::InjectDown(1, {1000, 500});
  s.tw.Step();
  // Moves to 1040, 1080 and 1120, 40 a frame, so the first move already begins the drag.
  for (int i = 1; i <= 3; ++i) {
    Input::InjectMove(1, {1000.0f + 40 * static_cast<float>(i), 500});
    s.tw.Step();
    EXPECT_TRUE(s.button->isPressed()) << "held through the other finger's drag, frame " << i;
  }
  EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject(0));
  Input::InjectUp(0);
  s.tw.Step();
  EXPECT_EQ(*s.clicks, 1);
  // The drag of finger 1 goes on after finger 0 has lifted: 1200 - 1120 = 80.
  Input::InjectMove(1, {1200, 500});
  s.tw.Step();
  Input::InjectUp(1);
  s.tw.Step();
  const std::vector<std::string> expected = {
      "Back:down",    "Back:initDrag", "Back:beginDrag@1040", "Back:drag+40", "Back:drag+40", "Back:drag+40",
      "Back:drag+80", "Back:up",       "Back:click",          "Back:endDrag"};
  EXPECT_EQ(s.log, expected);
}

// What lies under fingers held still follows the screen from frame to frame, for the first finger
// of the frame (looked up on the frame's walk of the canvases) as for the others.
TEST(EventSystem, HeldFingersSeeTheScreenAsItIsEachFrame) {
  ButtonScene s;
  s.back->gameObject()->SetActive(false);
  Input::InjectDown(0, {150, 150});  // on the button
  Input::InjectDown(1, {160, 160});  // on the button too
  s.tw.Step();
  const auto over = [] {
    return std::vector<bool>{EventSystem::current().IsPointerOverGameObject(0),
                             EventSystem::current().IsPointerOverGameObject(1)};
  };
  s.tw.Step();
  EXPECT_EQ(over(), (std::vector<bool>{true, true}));
  // No finger moves from here on, so a change in the answer can come only from looking at the
  // screen again.
  s.buttonImage->gameObject()->SetActive(false);
  s.tw.Step();
  EXPECT_EQ(over(), (std::vector<bool>{false, false})) << "nothing is left under them";
  s.back->gameObject()->SetActive(true);
  s.tw.Step();
  EXPECT_EQ(over(), (std::vector<bool>{true, true})) << "the backdrop is under them";
}

TEST(EventSystem, AHandlerThatHidesItsPanelDoesNotBreakTheRelease) {
  ButtonScene s;
  // One listener destroys the button while its click is being sent, yet the other must still run:
  // the final "(none)" needs the backdrop hidden too.
  s.button->onClick.AddListener([&] { GameObject::Destroy(s.button->gameObject()); });
  s.button->onClick.AddListener([&] { s.back->gameObject()->SetActive(false); });
  s.Tap({150, 150});
  EXPECT_EQ(*s.clicks, 1);
  // s.button points to a destroyed object by now, so only the separate counter is read.
  s.Tap({150, 150});  // nothing left to press
  EXPECT_EQ(*s.clicks, 1);
  EXPECT_EQ(UiScene::TopAt({150, 150}), "(none)");
}

// A canvas inside another, switched off by its enable flag, hides everything under it and takes
// no touches, while its object stays active; switched on again it is back as it was.
TEST(EventSystem, ADisabledNestedCanvasIsNeitherDrawnNorTouched) {
  UiScene s;
  // The HUD canvas holds "Button" while "Beside" hangs on the root canvas, so switching the HUD
  // off must take away the one and leave the other. This scene has no backdrop, hence "(none)" at
  // the button's place.
  GameObject* hudObject = UiScene::Box("HUD", s.canvas, {0, 0}, {1920, 1080});
  auto* hud = hudObject->AddComponent<Canvas>();
  UiScene::ImageBox("Button", hud, {100, 100}, {100, 100});
  UiScene::ImageBox("Beside", s.canvas, {400, 100}, {100, 100});
  s.tw.Step();
  auto listed = [](const std::string& name) {
    for (const UIObjectInfo& info : UI::ActiveObjects())
      if (info.object && info.object->name == name) return true;
    return false;
  };
  // Off first and then on, so the second round proves that the canvas comes back.
  for (const bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    hud->SetEnabled(enabled);
    s.tw.Step();
    EXPECT_TRUE(hudObject->activeInHierarchy());
    EXPECT_EQ(UiScene::TopAt({150, 150}), enabled ? "Button" : "(none)");
    EXPECT_EQ(listed("Button"), enabled);
    EXPECT_EQ(listed("HUD"), enabled);
    EXPECT_EQ(UiScene::TopAt({450, 150}), "Beside") << "the rest of the root canvas is untouched";
  }
}

// A mask (a scroll view's viewport) cuts what lies under it to its rect, nested masks to their
// overlap: a button scrolled half out is touched only where it shows, one wholly out not at all.
TEST(EventSystem, AMaskCutsTheTouchesAndTheDrawingToItsRect) {
  UiScene s;
  // On the screen the outer mask spans x 100 to 500 and y 100 to 300, the inner one x 100 to 400
  // and y 100 to 400. They overlap in x 100 to 400 and y 100 to 300, the 300 by 200 clip expected
  // below.
  GameObject* outer = UiScene::Box("Outer", s.canvas, {100, 100}, {400, 200});
  outer->AddComponent<RectMask2D>();
  GameObject* inner = UiScene::Box("Inner", outer->GetComponent<RectTransform>(), {0, 0}, {300, 300});
  inner->AddComponent<RectMask2D>();
  // Spans x 300 to 500 but shows only up to 400: (350, 175) hits it, while (450, 175) is inside
  // the outer mask and cut off by the inner.
  UiScene::ImageBox("Half", inner->GetComponent<RectTransform>(), {200, 50}, {200, 50});
  // Spans x 600 to 700, outside both masks, so even its own middle at (650, 175) takes no touch.
  UiScene::ImageBox("Out", inner->GetComponent<RectTransform>(), {500, 50}, {100, 50});
  s.tw.Step();
  EXPECT_EQ(UiScene::TopAt({350, 175}), "Half");
  EXPECT_EQ(UiScene::TopAt({450, 175}), "(none)") << "past the inner mask's right edge";
  EXPECT_EQ(UiScene::TopAt({650, 175}), "(none)");
  for (const UIObjectInfo& info : UI::ActiveObjects()) {
    if (!info.object || info.object->name != "Half") continue;
    ASSERT_TRUE(info.clipped);
    EXPECT_EQ(info.clip, Rect(100, 100, 300, 200)) << "the overlap of the two masks";
  }
}

}  // namespace
}  // namespace gv::test
