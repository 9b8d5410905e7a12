/*
 * Works the slider, toggle, scroll view and image widgets, mostly by finger, and checks their
 * values, notifications and geometry; the last test checks the listing of shown UI objects. Two
 * scenes extend the common one with a ready-wired slider and scroll strip, whose round sizes let
 * finger positions be turned into values by hand. The steps of a test build on each other: the
 * slider and scroll positions left by one gesture are where the next one starts, so reordering
 * them changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "UiScene.hpp"

namespace gv::test {
namespace {

// A slider whose track runs from x 100 to x 500 at y 100..120, with a fill and a 20 x 40 handle.
struct SliderScene : UiScene {
  Slider* slider = Box("Slider", canvas, {100, 100}, {400, 20})->AddComponent<Slider>();
  Image* background = Stretched("Background", slider)->gameObject()->AddComponent<Image>();
  // The inner call runs first and creates the area that becomes the parent of the fill.
  RectTransform* fill = Stretched("Fill", Stretched("FillArea", slider));
  RectTransform* handle = Stretched("Handle", Stretched("HandleArea", slider));
  std::vector<float> changes;

  SliderScene() {
    handle->SetSizeDelta({20, 40});
    // The handle needs a graphic of its own to be hit by a touch; the background does the same for
    // the rest of the track.
    handle->gameObject()->AddComponent<Image>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetMaxValue(10);
    // Added after the maximum is set, so the list holds only what the tests cause. The listener
    // captures this, so a scene must not be copied or moved.
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  static RectTransform* Stretched(const std::string& name, Component* parent) {
    RectTransform* rt = UI::CreateObject(name, parent->transform())->GetComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the rect cover its parent exactly,
    // whatever size that has.
    rt->SetAnchors(Vector2::zero, Vector2::one);
    rt->SetSizeDelta(Vector2::zero);
    return rt;
  }
};

TEST(Slider, TheFingerSetsTheValueAlongTheTrack) {
  SliderScene s;
  // (200 - 100) / 400 is 0.25, which on a range of 0 to 10 gives 2.5.
  s.Tap({200, 110});  // a quarter along the track
  EXPECT_FLOAT_EQ(s.slider->value(), 2.5f);
  EXPECT_FLOAT_EQ(s.fill->anchorMax().x, 0.25f) << "the fill shows the value";
  EXPECT_NEAR(s.handle->ScreenRect().center().x, 200, 1e-3f) << "the handle sits under the finger";

  s.Drag({200, 110}, {800, 300});  // grabs the handle, then runs past the end
  EXPECT_FLOAT_EQ(s.slider->value(), 10) << "clamped to maxValue";
  // The handle's centre stands at 500 after the last drag. The 5 px offset of the grab is kept, so
  // a finger ending at 300 puts the centre at 305, and the value is 10 * 205 / 400 = 5.125.
  s.Drag({495, 110}, {300, 110});  // grabbed 5 px left of the handle's centre: it does not jump
  EXPECT_FLOAT_EQ(s.slider->value(), 10 * (305.0f - 100) / 400);

  s.slider->SetWholeNumbers(true);
  EXPECT_FLOAT_EQ(s.slider->value(), 5) << "5.125 rounds to a whole number";
  s.slider->direction = Slider::Direction::RightToLeft;
  // At value 5 the handle is at x 300, so this tap hits the bare track and the value jumps: (500 -
  // 190) / 400 * 10 = 7.75.
  s.Tap({190, 110});
  EXPECT_FLOAT_EQ(s.slider->value(), 8) << "reversed: 7.75 from the right end, rounded";

  for (size_t i = 1; i < s.changes.size(); ++i)
    EXPECT_NE(s.changes[i], s.changes[i - 1]) << "only changes are told";
  EXPECT_EQ(s.changes.back(), 8);
  const size_t told = s.changes.size();
  s.slider->SetValue(8);
  s.slider->interactable = false;
  // On an active slider this tap would set 5 and add an entry, so an unchanged count proves it was
  // ignored.
  s.Tap({300, 110});
  EXPECT_EQ(s.changes.size(), told) << "no call when nothing changes or when not interactable";
}

TEST(Toggle, AClickFlipsItAndAGroupKeepsOneOn) {
  UiScene ui;
  ToggleGroup* group = UI::CreateObject("Tabs", ui.canvas->transform())->AddComponent<ToggleGroup>();
  std::vector<Toggle*> tabs;
  std::vector<std::string> calls;
  for (int i = 0; i < 3; ++i) {
    Image* image =
        UiScene::ImageBox(Cat("Tab", i), ui.canvas, {100.0f + 100 * static_cast<float>(i), 100}, {80, 80});
    Toggle* t = image->gameObject()->AddComponent<Toggle>();
    // The mark fills only the 10 x 10 corner of the tab, and the taps land 40 px in, on the tab
    // itself.
    t->graphic = UiScene::ImageBox("Check", t, {0, 0}, {10, 10});
    // The index is captured by value, as the loop variable is gone by the time a click calls this.
    t->onValueChanged.AddListener([&calls, i](bool on) { calls.push_back(Cat(i, on ? "on" : "off")); });
    t->SetGroup(group);
    tabs.push_back(t);
  }
  ui.Tap({140, 140});
  ui.Tap({340, 140});
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[2]->isOn());
  EXPECT_FALSE(tabs[0]->graphic->enabled()) << "the check mark shows the state";
  ui.Tap({340, 140});  // the only one on cannot be switched off
  EXPECT_TRUE(tabs[2]->isOn());
  // The first tab reports off before the third reports on, so listeners never hear of two tabs
  // being on. Joining the group tells nobody either.
  const std::vector<std::string> expected = {"0on", "0off", "2on"};
  EXPECT_EQ(calls, expected) << "a refused change tells nobody";

  group->allowSwitchOff = true;
  ui.Tap({340, 140});
  EXPECT_FALSE(group->AnyTogglesOn());
}

// A horizontal strip 2000 wide in a 500 x 200 viewport at (100, 100).
struct ScrollScene : UiScene {
  // The viewport covers x 100 to 600, and its image lets a finger grab the strip between cards.
  // With 2000 of content in 500 there are 1500 units to scroll.
  ScrollRect* scroll =
      ImageBox("Missions", canvas, {100, 100}, {500, 200})->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Box("Content", scroll, {0, 0}, {2000, 200})->GetComponent<RectTransform>();
  Button* card = ImageBox("Card", content, {50, 50}, {100, 100})->gameObject()->AddComponent<Button>();
  std::shared_ptr<int> clicks = CountClicks(card);

  ScrollScene() {
    scroll->content = content;
    scroll->vertical = false;
  }
};

TEST(ScrollRect, DraggingScrollsTheContentWithinItsEnds) {
  ScrollScene s;
  s.scroll->inertia = false;  // no glide after the finger lifts
  // The content moves by the full 300 px from the press, so the distance spent on reaching the
  // drag threshold is not lost.
  s.Drag({500, 200}, {200, 150});
  EXPECT_EQ(s.content->anchoredPosition(), Vector2(-300, 0)) << "follows the finger along x only";
  EXPECT_NEAR(s.scroll->horizontalNormalizedPosition(), 300.0f / 1500, 1e-5f);

  s.Drag({200, 200}, {1500, 200});
  EXPECT_EQ(s.content->anchoredPosition(), Vector2(0, 0)) << "the left end stops at the viewport's edge";
  // A pull of 3590 px to the left is far more than the 1500 available, so the clamp decides the
  // result.
  s.Drag({590, 200}, {-3000, 200}, 8);
  EXPECT_EQ(s.content->anchoredPosition(), Vector2(-1500, 0)) << "and so does the right end";
  EXPECT_FLOAT_EQ(s.scroll->horizontalNormalizedPosition(), 1);

  s.scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_EQ(s.content->anchoredPosition(), Vector2(-750, 0));
  // With 300 in a viewport of 500 there is nothing to scroll, so a normalized position has no
  // range to act on and the content goes to 0.
  s.content->SetSizeDelta({300, 200});  // smaller than the viewport: it stays put
  s.scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_EQ(s.content->anchoredPosition(), Vector2(0, 0));
}

TEST(ScrollRect, AFlickGlidesOnAndADragCancelsTheCardsClick) {
  ScrollScene s;
  s.Tap({200, 200});
  EXPECT_EQ(*s.clicks, 1) << "a tap on a card clicks it";

  Input::InjectDown(0, {550, 200});
  s.tw.Step();
  for (int i = 1; i <= 3; ++i) {
    // The finger moves 60 px left per frame up to its release, which leaves the strip a leftward
    // speed to glide with.
    Input::InjectMove(0, {550.0f - 60 * static_cast<float>(i), 200});
    s.tw.Step();
  }
  Input::InjectUp(0);
  s.tw.Step();
  const float released = s.content->anchoredPosition().x;
  EXPECT_LT(s.scroll->velocity().x, 0);
  s.tw.Step(30);
  EXPECT_LT(s.content->anchoredPosition().x, released) << "glides on after the finger lifts";
  s.tw.Step(600);
  // The comparison is exact, so the glide must end in a true zero and not just fade towards it.
  EXPECT_EQ(s.scroll->velocity(), Vector2::zero) << "and comes to rest";

  // Brings the card back under (200, 200). The check that follows is an ASSERT because the drag
  // would prove nothing if it landed elsewhere.
  s.scroll->SetHorizontalNormalizedPosition(0);
  ASSERT_EQ(UiScene::TopAt({200, 200}), "Card");
  // The card moves along with the finger, which therefore lifts over the same button it pressed.
  // Only the scroll view's taking of the drag can explain the missing click.
  s.Drag({200, 200}, {150, 200});  // lands on the card, drags the strip
  EXPECT_EQ(*s.clicks, 1) << "the drag took the touch from the card";
}

TEST(Image, NativeSizePreservedAspectAndFill) {
  UiScene ui;
  Sprites::Register("WidgetsTest.Rifle", 256, 64);
  Image* icon = UiScene::ImageBox("Icon", ui.canvas, {0, 0}, {10, 10});
  icon->sprite = "WidgetsTest.Rifle";
  icon->SetNativeSize();
  EXPECT_EQ(icon->rectTransform()->sizeDelta(), Vector2(256, 64));

  icon->rectTransform()->SetSizeDelta({200, 200});
  icon->preserveAspect = true;
  // A width of 200 at 4:1 gives a height of 50; with the pivot at the bottom, the 150 left over
  // lies above.
  EXPECT_EQ(icon->DrawRect(), Rect(0, 0, 200, 50)) << "the sprite's 4:1 fitted, placed by the pivot (bottom)";
  icon->sprite = "WidgetsTest.Unknown";
  EXPECT_EQ(icon->DrawRect(), Rect(0, 0, 200, 200)) << "an unknown sprite is taken as square";

  icon->SetFillAmount(1.5f);
  EXPECT_EQ(icon->fillAmount(), 1);
  icon->SetFillAmount(-0.5f);
  EXPECT_EQ(icon->fillAmount(), 0);
}

TEST(UI, ActiveObjectsListsWhatIsShownWithPathsAndRects) {
  UiScene ui;
  GameObject* panel = UiScene::Box("PausePanel", ui.canvas, {100, 100}, {400, 300});
  panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Text* title = UiScene::Box("Title", panel->transform(), {10, 250}, {380, 40})->AddComponent<Text>();
  title->text = "PAUSED";
  UiScene::ImageBox("ResumeButton", panel->transform(), {10, 10}, {100, 50})
      ->gameObject()
      ->AddComponent<Button>();
  UiScene::Box("Hidden", panel->transform(), {0, 0}, {1, 1})->SetActive(false);

  const std::vector<UIObjectInfo> all = UI::ActiveObjects();
  // The canvas itself is the first entry, parents come before their children, and the inactive box
  // is left out. Being an ASSERT, this also guards the indexing below.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[1].path, "Canvas/PausePanel");
  EXPECT_EQ(all[2].path, "Canvas/PausePanel/Title");
  EXPECT_EQ(all[3].path, "Canvas/PausePanel/ResumeButton");
  EXPECT_EQ(all[3].screenRect, Rect(110, 110, 100, 50));
  // The button has no group of its own; the value comes from the panel's.
  EXPECT_EQ(all[3].alpha, 0.5f);
  EXPECT_EQ(GameObject::Find(all[3].path), all[3].object.get()) << "paths find their objects";

  const nlohmann::ordered_json dump = UI::ActiveObjectsJson();
  EXPECT_EQ(dump[2]["text"], "PAUSED");
  EXPECT_EQ(dump[3]["interactable"], true);
  // JSON numbers compare by value, so the integers parsed here also match a rect stored as floats.
  EXPECT_EQ(dump[3]["rect"], nlohmann::ordered_json::parse("[110, 110, 100, 50]"));
}

}  // namespace
}  // namespace gv::test
