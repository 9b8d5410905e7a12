#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiScene.hpp"
#include "platform/ui/Icons.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv::test {
namespace {

// A layout's icons reach the graphics it builds (a button's image, a text) and the dump names the
// icon each object shows, a sprite that means an icon included: scripts and the layout checks see
// what the player sees.
TEST(UiIcons, ALayoutsIconsReachItsGraphicsAndTheDump) {
  struct Restore {
    IconSetDef saved = Icons::installed();
    ~Restore() { Icons::Install(saved); }
  } restore;
  Icons::Install({{{"pause", 0xf04c}, {"money", 0xf0d6}}, {{"CashIcon", "money"}}});
  UiScene ui;
  ContentResult<UiNode> layout = UiLayout::Parse(R"({"version": 1, "root": {"name": "Hud", "kind": "panel",
    "x": 0, "y": 0, "w": 1920, "h": 1080, "children": [
      {"name": "PauseButton", "kind": "button", "x": 10, "y": 10, "w": 100, "h": 100, "icon": "pause"},
      {"name": "CashText", "kind": "text", "x": 200, "y": 10, "w": 200, "h": 60, "text": "120", "icon": "money"},
      {"name": "Price", "kind": "image", "x": 500, "y": 10, "w": 60, "h": 60, "sprite": "CashIcon"},
      {"name": "Plain", "kind": "image", "x": 600, "y": 10, "w": 60, "h": 60}]}})",
                                                 "hud.json");
  ASSERT_TRUE(layout) << layout.errors.front().ToString();
  UiLayout::Build(*layout.value, ui.canvas->transform());
  EXPECT_EQ(GameObject::Find("Canvas/Hud/PauseButton")->GetComponent<Image>()->icon, "pause");
  const Text* cash = GameObject::Find("Canvas/Hud/CashText")->GetComponent<Text>();
  EXPECT_EQ(cash->icon, "money");
  EXPECT_EQ(cash->text, "120") << "the icon is no part of the text the game and the bot read";

  std::map<std::string, std::string> shown;
  for (const auto& entry : UI::ActiveObjectsJson())
    shown[entry["path"]] = entry.contains("icon") ? entry["icon"].get<std::string>() : "-";
  EXPECT_EQ(shown["Canvas/Hud/PauseButton"], "pause");
  EXPECT_EQ(shown["Canvas/Hud/CashText"], "money");
  EXPECT_EQ(shown["Canvas/Hud/Price"], "money");
  EXPECT_EQ(shown["Canvas/Hud/Plain"], "-");
}

}  // namespace
}  // namespace gv::test
