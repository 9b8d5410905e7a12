#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Core.hpp"
#include "platform/input/Screen.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

GameObject* FindDeep(Transform* t, const std::string& name) {
  if (t->gameObject()->name == name) return t->gameObject();
  for (Transform* child : t->children())
    if (GameObject* found = FindDeep(child, name)) return found;
  return nullptr;
}

struct Box {
  std::string path;
  float x, y, w, h;  // screen pixels
};

bool Overlap(const Box& a, const Box& b) {
  const float dx = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float dy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return dx > 0.5f && dy > 0.5f;  // edges that touch do not overlap
}

// Whether anything is drawn in the object or under it (an empty panel only marks a place).
bool DrawsSomething(const GameObject* o) {
  if (o->GetComponent<Graphic>()) return true;
  for (const Transform* child : o->transform()->children())
    if (child->gameObject()->activeSelf() && DrawsSomething(child->gameObject())) return true;
  return false;
}

// The shown objects directly under `parent` that draw something, from the list the dump's
// ui.active is written from, less those that fill the screen (veils, faders).
std::vector<Box> ShownChildren(const std::vector<UIObjectInfo>& active, const std::string& parent, int w, int h) {
  std::vector<Box> out;
  for (const UIObjectInfo& o : active) {
    const std::string& path = o.path;
    if (path.rfind(parent + "/", 0) != 0 || path.find('/', parent.size() + 1) != std::string::npos) continue;
    if (!o.object || !DrawsSomething(o.object.get())) continue;
    const Box b{path, o.screenRect.x, o.screenRect.y, o.screenRect.width, o.screenRect.height};
    if (b.w >= w - 1 && b.h >= h - 1) continue;
    out.push_back(b);
  }
  return out;
}

// A result panel in one of its states, as the game shows it.
struct PanelState {
  const char* why;
  const char* layout;  // under content/ui/
  const char* panel;   // the full-screen panel
  std::vector<const char*> shown;  // objects the game switches on for this state
  const char* rows = nullptr;       // a box whose rows must not overlap each other either
};

// The victory, defeat, pause, reward and privacy panels lay out with no part over another and
// every part on the screen, at 16:9 and at 4:3; on the taller screen each panel keeps its look,
// centred as on 16:9 (not crowded against the bottom). Read from the same list of active objects
// and rectangles as the dump's ui.active.
TEST(ResultPanelsLayout, NoPartOverlapsAnotherAtSixteenNineAndFourThree) {
  const PanelState states[] = {
      {"victory", "gunvale_controller.json", "LevelCompletePanel",
       {"LevelCompletePanel", "WinP", "ResultsP", "MultiplierBarObj", "ContinueButton"}, "ResultsP"},
      {"defeat, revive offered", "gunvale_controller.json", "LevelCompletePanel",
       {"LevelCompletePanel", "FailP", "ReviveButton", "DeadInObject"}},
      {"defeat, restart or home", "gunvale_controller.json", "LevelCompletePanel",
       {"LevelCompletePanel", "FailP", "YouDiedObject", "Set2Buttons"}},
      {"pause", "gunvale_controller.json", "PausePanel", {"PausePanel"}},
      {"briefcase reward", "gunvale_controller.json", "LastCutsceneRewardPanelCutsceneCanvas/BriefcaseRewardsPanel",
       {"BriefcaseRewardsPanel", "LootBox", "claimButton", "ClaimBtnPointer"}},
      {"weapon reward", "gunvale_controller.json", "WeaponRewardPopUpFromCrate",
       {"WeaponRewardPopUpFromCrate", "ClaimAndEquipBtnOnWeaponReward"}},
      {"privacy notice", "splash.json", "PPScreen", {"PPScreen"}},
  };
  struct Screen2 {
    int w, h;
  };
  for (const PanelState& state : states) {
    SCOPED_TRACE(state.why);
    float centreOffset[2][2] = {};  // canvas units from the screen's centre, per screen
    int screenIndex = 0;
    for (const Screen2 screen : {Screen2{1920, 1080}, Screen2{1440, 1080}}) {
      SCOPED_TRACE(testing::Message() << screen.w << " x " << screen.h);
      TestWorld tw;
      Screen::SetResolution(screen.w, screen.h);
      const auto layout = UiLayout::Load(std::filesystem::path(GUNVALE_SOURCE_DIR) / "content/ui" / state.layout);
      ASSERT_TRUE(layout.value) << "the layout loads";
      GameObject* root = UiLayout::Build(*layout.value);
      root->SetActive(true);
      for (const char* name : state.shown) {
        GameObject* o = FindDeep(root->transform(), name);
        ASSERT_TRUE(o) << name;
        for (Transform* t = o->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
      }
      tw.Step();
      const std::vector<UIObjectInfo> active = UI::ActiveObjects();
      const std::string panel = root->name + "/" + state.panel;
      std::vector<Box> parts = ShownChildren(active, panel, screen.w, screen.h);
      if (std::string(state.panel).find('/') == std::string::npos && parts.empty()) {
        // A pop-up placed on the canvas itself: its own rectangle is the part.
        for (const UIObjectInfo& o : active)
          if (o.path == panel)
            parts.push_back({panel, o.screenRect.x, o.screenRect.y, o.screenRect.width, o.screenRect.height});
      }
      ASSERT_FALSE(parts.empty());
      float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
      for (size_t i = 0; i < parts.size(); ++i) {
        const Box& a = parts[i];
        EXPECT_TRUE(a.x >= -0.5f && a.y >= -0.5f && a.x + a.w <= screen.w + 0.5f && a.y + a.h <= screen.h + 0.5f)
            << a.path << " leaves the screen";
        for (size_t j = i + 1; j < parts.size(); ++j)
          EXPECT_FALSE(Overlap(a, parts[j])) << a.path << " overlaps " << parts[j].path;
        left = std::min(left, a.x), right = std::max(right, a.x + a.w);
        bottom = std::min(bottom, a.y), top = std::max(top, a.y + a.h);
      }
      if (state.rows) {
        const std::string box = panel + "/" + state.rows;
        const std::vector<Box> rows = ShownChildren(active, box, screen.w, screen.h);
        const auto owner = std::find_if(parts.begin(), parts.end(), [&](const Box& b) { return b.path == box; });
        ASSERT_NE(owner, parts.end());
        for (size_t i = 0; i < rows.size(); ++i) {
          const Box& a = rows[i];
          EXPECT_TRUE(a.x >= owner->x - 0.5f && a.y >= owner->y - 0.5f && a.x + a.w <= owner->x + owner->w + 0.5f &&
                      a.y + a.h <= owner->y + owner->h + 0.5f)
              << a.path << " leaves its box";
          for (size_t j = i + 1; j < rows.size(); ++j)
            EXPECT_FALSE(Overlap(a, rows[j])) << a.path << " overlaps " << rows[j].path;
        }
      }
      const float scale = std::min(screen.w / 1920.0f, screen.h / 1080.0f);  // pixels per canvas unit
      centreOffset[screenIndex][0] = ((left + right) / 2 - screen.w / 2.0f) / scale;
      centreOffset[screenIndex][1] = ((bottom + top) / 2 - screen.h / 2.0f) / scale;
      ++screenIndex;
      Screen::SetResolution(Screen::kHeadlessWidth, Screen::kHeadlessHeight);
    }
    EXPECT_NEAR(centreOffset[1][0], centreOffset[0][0], 2) << "placed alike across";
    EXPECT_NEAR(centreOffset[1][1], centreOffset[0][1], 2) << "placed alike from the centre, not from the bottom";
  }
}

}  // namespace
}  // namespace gv::test
