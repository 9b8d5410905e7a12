#include <gtest/gtest.h>

#include "platform/core/Core.hpp"
#include "platform/input/Screen.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// A long bar authored with its fill method is cut along its length (the default is a clock
// sweep); a centred node keeps its distance from the centre on a taller screen while a corner
// node stays by the corner; a fill method the loader does not know is refused at its pointer.
TEST(UiLayout, FillMethodsAndCentredNodes) {
  const auto layout = UiLayout::Parse(R"({"version": 1, "root": {"name": "Canvas", "kind": "canvas", "children": [
      {"name": "Bar", "kind": "image", "x": 660, "y": 930, "w": 600, "h": 50, "filled": true, "fillMethod": "horizontal"},
      {"name": "Ring", "kind": "image", "x": 0, "y": 0, "w": 140, "h": 140, "filled": true},
      {"name": "Middle", "kind": "panel", "x": 760, "y": 440, "w": 400, "h": 200, "centred": true},
      {"name": "Corner", "kind": "panel", "x": 760, "y": 440, "w": 400, "h": 200}]}})",
                                      "test.json");
  ASSERT_TRUE(layout) << (layout.errors.empty() ? "" : layout.errors[0].ToString());
  for (const int height : {1080, 1440}) {
    SCOPED_TRACE(height);
    TestWorld tw;
    Screen::SetResolution(1920, height);
    GameObject* root = UiLayout::Build(*layout.value);
    root->SetActive(true);
    tw.Step();
    auto find = [&](const char* name) { return root->transform()->Find(name)->gameObject(); };
    EXPECT_EQ(find("Bar")->GetComponent<Image>()->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_EQ(find("Ring")->GetComponent<Image>()->fillMethod, Image::FillMethod::Radial360);
    const Rect middle = find("Middle")->GetComponent<RectTransform>()->ScreenRect();
    const Rect corner = find("Corner")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(middle.y + middle.height / 2, height / 2.0f) << "centred on any height";
    EXPECT_FLOAT_EQ(corner.y, 440) << "from the lower-left corner";
    EXPECT_FLOAT_EQ(middle.x, 760);
    Screen::SetResolution(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
  }

  const auto bad = UiLayout::Parse(R"({"version": 1, "root": {"name": "Canvas", "kind": "canvas", "children": [
      {"name": "Bar", "kind": "image", "filled": true, "fillMethod": "sideways"}]}})",
                                   "bad.json");
  ASSERT_FALSE(bad);
  ASSERT_FALSE(bad.errors.empty());
  EXPECT_EQ(bad.errors[0].pointer, "/root/children/0/fillMethod");
}

}  // namespace
}  // namespace gv::test
