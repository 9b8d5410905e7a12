/*
 * Runs the tween shortcuts for UI components against simulated frames and checks the value halfway
 * and at the end. A table pairs a function that starts a tween with one that reads its effect,
 * both finding their target by name in a scene built for that row. A second test covers a target
 * destroyed during its tween, a null target and a scroll view moved to a normalized position.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UiScene.hpp"
#include "platform/tween/Tweening.hpp"

namespace gv::test {
namespace {

// Every shortcut, linear over 1 s: halfway at 30 frames, at its end value at 60.
struct Shortcut {
  // Both functions take the scene and not a component, because each row's objects are created only
  // after the table is built.
  const char* name;
  std::function<Tween(UiScene&)> start;  // a tween of the scene's "Hud" object
  std::function<float(UiScene&)> read;
  float half, end;
};

// The result of Find is used unchecked, so the object must already exist under the canvas with
// exactly this name.
GameObject* Hud(UiScene& s) { return s.canvas->transform()->Find("Hud")->gameObject(); }
RectTransform* HudRect(UiScene& s) { return Hud(s)->GetComponent<RectTransform>(); }
Image* HudImage(UiScene& s) { return Hud(s)->GetComponent<Image>(); }

TEST(UITweens, ShortcutsMoveTheirValueToTheEnd) {
  // Values start from 1 for alpha, colour and fill and from 100 for width. The scale row goes from
  // 1 to 3, so halfway it is 2 and the 100-wide box measures 200 on the screen.
  const Shortcut rows[] = {
      {"fade of a canvas group", [](UiScene& s) { return DOFade(Hud(s)->GetComponent<CanvasGroup>(), 0, 1); },
       [](UiScene& s) { return Hud(s)->GetComponent<CanvasGroup>()->alpha; }, 0.5f, 0},
      {"fade of an image", [](UiScene& s) { return DOFade(HudImage(s), 0, 1); },
       [](UiScene& s) { return HudImage(s)->color.a; }, 0.5f, 0},
      {"colour", [](UiScene& s) { return DOColor(HudImage(s), Color::black, 1); },
       [](UiScene& s) { return HudImage(s)->color.g; }, 0.5f, 0},
      {"fill amount", [](UiScene& s) { return DOFillAmount(HudImage(s), 0, 1); },
       [](UiScene& s) { return HudImage(s)->fillAmount(); }, 0.5f, 0},
      {"anchored position",
       [](UiScene& s) {
         return DOAnchorPos(HudRect(s), {200, 100}, 1);
       },
       [](UiScene& s) { return HudRect(s)->ScreenRect().x; }, 100, 200},
      {"anchored y", [](UiScene& s) { return DOAnchorPosY(HudRect(s), 100, 1); },
       [](UiScene& s) { return HudRect(s)->anchoredPosition().y; }, 50, 100},
      {"size",
       [](UiScene& s) {
         return DOSizeDelta(HudRect(s), {300, 100}, 1);
       },
       [](UiScene& s) { return HudRect(s)->rect().width; }, 200, 300},
      {"scale", [](UiScene& s) { return DOScale(HudRect(s), 3, 1); },
       [](UiScene& s) { return HudRect(s)->ScreenRect().width; }, 200, 300},
  };
  for (const Shortcut& row : rows) {
    UiScene s;
    Image* image = UiScene::ImageBox("Hud", s.canvas, {0, 0}, {100, 100});
    image->gameObject()->AddComponent<CanvasGroup>();
    // Set before the first step, so the whole run is linear; with another easing, half the time
    // need not give half the value.
    row.start(s).SetEase(Ease::Linear);
    s.tw.Step(30);
    EXPECT_NEAR(row.read(s), row.half, 0.01f) << row.name;
    // Makes 61 frames in all, one more than the second needs, so that rounding in the summed frame
    // times can't leave the tween just short of its end.
    s.tw.Step(31);
    EXPECT_EQ(row.read(s), row.end) << row.name;
  }
}

TEST(UITweens, AWidgetTweenDiesWithItsObjectAndSnapsAScrollView) {
  UiScene s;
  Image* image = UiScene::ImageBox("Ring", s.canvas, {0, 0}, {100, 100});
  DOFillAmount(image, 0, 1);
  GameObject::Destroy(image->gameObject());
  s.tw.Step(10);  // the tween would step a destroyed image
  // The cast picks the overload, since DOFade takes an image as well and a bare nullptr would be
  // ambiguous.
  EXPECT_EQ(DOFade(static_cast<CanvasGroup*>(nullptr), 0, 1).IsActive(), false)
      << "a null target gives a dead tween";

  ScrollRect* scroll =
      UiScene::ImageBox("Strip", s.canvas, {0, 0}, {500, 100})->gameObject()->AddComponent<ScrollRect>();
  // Content of 1500 in a viewport of 500 leaves 1000 to scroll, so a position of 0.75 means the
  // content is shifted to x -750.
  scroll->content = UiScene::Box("Content", scroll, {0, 0}, {1500, 100})->GetComponent<RectTransform>();
  DOHorizontalNormalizedPos(scroll, 0.75f, 0.4f).SetEase(Ease::OutCubic);
  s.tw.StepSeconds(0.5);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.75f, 1e-5f);
  EXPECT_NEAR(scroll->content->anchoredPosition().x, -750, 1e-3f);
}

}  // namespace
}  // namespace gv::test
