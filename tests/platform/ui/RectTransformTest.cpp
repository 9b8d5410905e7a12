/*
 * Checks how a rectangle's anchors, pivot, size, scale and rotation, together with its parents and
 * the canvas scale, give its place on the screen, and how writes through the plain transform come
 * back into the anchored position. A table covers the layout rules, one scene per row, and two
 * further tests cover moving, resizing and hit testing. Screen coordinates have their origin at
 * the lower left with y running up. No frame is stepped anywhere, so each result must follow from
 * the values just set.
 */
#include <gtest/gtest.h>

#include "UiScene.hpp"

namespace gv::test {
namespace {

// Compares field by field within a hundredth of a pixel, as scales such as 2/3 and the sine and
// cosine of a turn don't come out exact in floats.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

// Rows fill this struct by position, so a field added or moved in the middle shifts the meaning of
// the values after it in every row.
struct Layout {
  const char* name;
  int screenWidth = 1920, screenHeight = 1080;
  Canvas::ScreenMatchMode mode = Canvas::ScreenMatchMode::Expand;
  bool nested = false;  // inside an 800 x 400 panel whose screen rect is (660, 390, 800, 400)
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 scale{1, 1};
  float rotation = 0;  // degrees
  // In real screen pixels, after the canvas scale; the sizes and positions above are in canvas
  // units.
  Rect screen;
};

// The size is the anchor span of the parent plus sizeDelta, and the pivot sits at the anchor point
// plus anchoredPosition. For the stretched row with margins the width is 1920 - 40 = 1880, and a
// centred pivot at x 960 puts the left edge at 960 - 940 = 20.
TEST(RectTransform, ScreenRectFromAnchorsPivotSizeParentsAndCanvasScale) {
  using M = Canvas::ScreenMatchMode;
  const Vector2 c{0.5f, 0.5f}, lo{0, 0}, hi{1, 1};
  // Expand takes the smaller of the two ratios to 1920 x 1080. At 1280 x 720 both are 2/3, so 300
  // units become 200 pixels. At 2560 x 1080 the ratio is 1 and the canvas grows wider, so a corner
  // box ends at 2550. Matched on width, the scale is 2560 / 1920 = 4/3, and 100 units become 133.3
  // pixels.
  const Layout rows[] = {
      {"centred", 1920, 1080, M::Expand, false, c, c, c, {0, 0}, {100, 100}, {1, 1}, 0, {910, 490, 100, 100}},
      {"bottom-left corner",
       1920,
       1080,
       M::Expand,
       false,
       lo,
       lo,
       lo,
       {20, 30},
       {200, 100},
       {1, 1},
       0,
       {20, 30, 200, 100}},
      {"top-right corner",
       1920,
       1080,
       M::Expand,
       false,
       hi,
       hi,
       hi,
       {-10, -10},
       {50, 50},
       {1, 1},
       0,
       {1860, 1020, 50, 50}},
      {"pivot moves the rect",
       1920,
       1080,
       M::Expand,
       false,
       c,
       c,
       lo,
       {0, 0},
       {100, 100},
       {1, 1},
       0,
       {960, 540, 100, 100}},
      {"stretched full screen",
       1920,
       1080,
       M::Expand,
       false,
       lo,
       hi,
       c,
       {0, 0},
       {0, 0},
       {1, 1},
       0,
       {0, 0, 1920, 1080}},
      {"stretched with margins",
       1920,
       1080,
       M::Expand,
       false,
       lo,
       hi,
       c,
       {0, 0},
       {-40, -20},
       {1, 1},
       0,
       {20, 10, 1880, 1060}},
      {"top bar",
       1920,
       1080,
       M::Expand,
       false,
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 0},
       {0, 80},
       {1, 1},
       0,
       {0, 1000, 1920, 80}},
      {"nested corner",
       1920,
       1080,
       M::Expand,
       true,
       lo,
       lo,
       lo,
       {10, 10},
       {100, 50},
       {1, 1},
       0,
       {670, 400, 100, 50}},
      {"nested stretch",
       1920,
       1080,
       M::Expand,
       true,
       lo,
       hi,
       c,
       {0, 0},
       {-20, -20},
       {1, 1},
       0,
       {670, 400, 780, 380}},
      {"scaled", 1920, 1080, M::Expand, false, c, c, c, {0, 0}, {100, 100}, {2, 2}, 0, {860, 440, 200, 200}},
      {"turned a quarter: its bounding box",
       1920,
       1080,
       M::Expand,
       false,
       c,
       c,
       c,
       {0, 0},
       {200, 100},
       {1, 1},
       90,
       {910, 440, 100, 200}},
      {"1280 x 720 screen scales by 2/3",
       1280,
       720,
       M::Expand,
       false,
       lo,
       lo,
       lo,
       {30, 60},
       {300, 150},
       {1, 1},
       0,
       {20, 40, 200, 100}},
      {"wide screen keeps the height (expand)",
       2560,
       1080,
       M::Expand,
       false,
       hi,
       hi,
       hi,
       {-10, -10},
       {50, 50},
       {1, 1},
       0,
       {2500, 1020, 50, 50}},
      {"wide screen matched on width",
       2560,
       1080,
       M::MatchWidthOrHeight,
       false,
       c,
       c,
       c,
       {0, 0},
       {100, 100},
       {1, 1},
       0,
       {1280 - 200.0f / 3, 540 - 200.0f / 3, 400.0f / 3, 400.0f / 3}},
      {"tall screen keeps the width (expand)",
       1920,
       1440,
       M::Expand,
       false,
       {0, 1},
       {0, 1},
       {0, 1},
       {0, 0},
       {100, 100},
       {1, 1},
       0,
       {0, 1340, 100, 100}},
  };
  for (const Layout& row : rows) {
    // Must come before the scene, so that the canvas is built on this screen and, as locals are
    // destroyed in reverse, is gone before the resolution is put back.
    ScreenSize screen(row.screenWidth, row.screenHeight);
    UiScene ui;
    ui.canvas->screenMatchMode = row.mode;
    Component* parent = ui.canvas;
    if (row.nested) {
      RectTransform* panel = UI::CreateObject("Panel", ui.canvas->transform())->GetComponent<RectTransform>();
      panel->SetSizeDelta({800, 400});
      // Centred on the canvas and then offset, the panel's middle is at (1060, 590); less half its
      // size, its lower-left corner is (660, 390).
      panel->SetAnchoredPosition({100, 50});
      parent = panel;
    }
    RectTransform* rt = UI::CreateObject("Box", parent->transform())->GetComponent<RectTransform>();
    rt->SetAnchors(row.anchorMin, row.anchorMax);
    rt->SetPivot(row.pivot);
    rt->SetSizeDelta(row.sizeDelta);
    rt->SetAnchoredPosition(row.anchoredPosition);
    rt->SetLocalScale(row.scale);
    rt->SetRotationZ(row.rotation);
    ExpectRect(rt->ScreenRect(), row.screen, row.name);
  }
}

TEST(RectTransform, TheTransformReadsInScreenPixelsAndWritesToItMoveTheRect) {
  UiScene ui;
  GameObject* box = UiScene::Box("Crosshair", ui.canvas, {100, 200}, {40, 40});
  RectTransform* rt = box->GetComponent<RectTransform>();
  EXPECT_EQ(box->transform()->position(), Vector3(100, 200, 0)) << "the pivot in screen pixels";

  // The box is anchored to the lower-left corner of an unscaled canvas, so its anchored position
  // equals the screen position of its pivot.
  box->transform()->SetPosition({700, 300, 0});  // as code that follows a screen point does
  EXPECT_EQ(rt->anchoredPosition(), Vector2(700, 300));
  ExpectRect(rt->ScreenRect(), {700, 300, 40, 40}, "moved through the Transform");

  box->transform()->SetLocalPosition(box->transform()->localPosition() + Vector3(5, -5, 0));
  ExpectRect(rt->ScreenRect(), {705, 295, 40, 40}, "moved by a local offset");

  // A child anchored to its parent's top-right corner follows a resize at once.
  GameObject* badge = UI::CreateObject("Badge", box->transform());
  RectTransform* badgeRect = badge->GetComponent<RectTransform>();
  badgeRect->SetAnchors(Vector2::one, Vector2::one);
  rt->SetSizeDelta({100, 100});
  // The pivot is the lower-left corner, so the resize grows the box up and to the right: 705 + 100
  // = 805 and 295 + 100 = 395.
  EXPECT_EQ(badge->transform()->position(), Vector3(805, 395, 0));
}

TEST(RectTransform, RotatedRectsHitOnlyInsideAndSizesFollowTheAnchors) {
  UiScene ui;
  RectTransform* bar = UI::CreateObject("Bar", ui.canvas->transform())->GetComponent<RectTransform>();
  bar->SetSizeDelta({400, 20});
  bar->SetRotationZ(90);  // counter-clockwise: the long side now runs up the screen
  // Turned about its centre (960, 540), the bar spans 340 to 740 in y and only 950 to 970 in x, so
  // a point 190 above the centre is just inside.
  EXPECT_TRUE(bar->ContainsScreenPoint({960, 540 + 190}));
  EXPECT_FALSE(bar->ContainsScreenPoint({960 + 190, 540})) << "where the unturned bar would be";
  EXPECT_EQ(bar->LocalToScreen({100, 0}).x, 960);
  EXPECT_NEAR(bar->LocalToScreen({100, 0}).y, 640, 1e-3f);

  // A zero scale can't be inverted, so the conversion has to report failure instead of dividing by
  // zero.
  bar->SetLocalScale({0, 1});
  Vector2 local;
  EXPECT_FALSE(bar->ScreenToLocal({960, 540}, local)) << "a rect of no width shows nothing to hit";

  RectTransform* strip = UI::CreateObject("Strip", ui.canvas->transform())->GetComponent<RectTransform>();
  strip->SetAnchors({0.25f, 0.5f}, {0.75f, 0.5f});
  // The anchors alone span half the canvas, 960 units. To reach a width of 300 the call must store
  // the difference, -660, in sizeDelta.
  strip->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_EQ(strip->rect().width, 300);
  EXPECT_EQ(strip->sizeDelta().x, 300 - 960);
}

}  // namespace
}  // namespace gv::test
