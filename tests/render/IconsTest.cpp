#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <filesystem>

#include "level/content/ContentCatalogue.hpp"
#include "platform/render/FontAtlas.hpp"
#include "platform/render/UiRenderer.hpp"
#include "platform/ui/IconSetLoader.hpp"
#include "platform/ui/UI.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// Every icon the shipped set names is a glyph of the installed icon font: a mistyped code point
// would leave its buttons blank (or show some other icon) with nothing else to say so.
TEST(Icons, EveryShippedIconIsAGlyphOfTheIconFontAndALackingCodePointIsLeftOut) {
  if (!std::filesystem::exists(FontAtlas::kIconFont)) GTEST_SKIP() << "fonts-fork-awesome is not installed";
  const auto file = ContentCatalogue::DefaultDirectory() / IconSetLoader::kRelativePath;
  ContentResult<IconSetDef> set = IconSetLoader::Load(file);
  ASSERT_TRUE(set) << set.errors.front().ToString();
  std::vector<unsigned> codepoints;
  for (const auto& [name, cp] : set.value->icons) codepoints.push_back(cp);
  const unsigned lacking = 'A';  // the icon font has no letters
  codepoints.push_back(lacking);

  FontAtlas icons;
  std::vector<unsigned> missing;
  std::string error;
  ASSERT_TRUE(icons.LoadCodepoints(FontAtlas::kIconFont, codepoints, FontAtlas::kIconPixels, missing, error))
      << error;
  EXPECT_EQ(missing, std::vector<unsigned>{lacking});
  for (const auto& [name, cp] : set.value->icons) EXPECT_TRUE(icons.Has(cp)) << name;
  std::vector<GlyphQuad> quads;
  icons.LayOutLine("\xEF\x81\x8C" "A", 0, 0, 40, quads);  // U+F04C (pause), then the lacking letter
  ASSERT_EQ(quads.size(), 1u) << "a code point the atlas lacks has no quad (no '?' among icons)";
  EXPECT_GT(quads[0].x1 - quads[0].x0, 10.0f);
}

class IconLooks : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Icons::installed();
    Icons::Install({{{"pause", 0xf04c}, {"money", 0xf0d6}}, {{"CashIcon", "money"}}});
  }
  void TearDown() override { Icons::Install(saved_); }
  TestWorld tw;
  IconSetDef saved_;
};

// How an image shows its icon decides whether a button keeps its face and whether a coloured mark
// becomes the picture; the icon's ink must stand out from the face it is drawn on.
TEST_F(IconLooks, AnImageShowsItsIconOnItsShapeOrAsThePictureItself) {
  using P = UiRenderer::IconPlacement;
  const Color green{0.35f, 0.8f, 0.35f, 1};
  struct Row {
    const char* what;
    bool button;
    std::string icon, sprite;
    Color color;
    P placement;
  };
  const Row rows[] = {
      {"a plain button with an icon", true, "pause", "", Color::white, P::OnShape},
      {"a tinted button with an icon", true, "pause", "", green, P::OnShape},
      {"a panel-look image with an icon", false, "pause", "", Color::white, P::OnShape},
      {"a tinted mark with an icon", false, "money", "", green, P::Alone},
      {"a sprite's shape with an icon", false, "money", "BuyButtonYellow", green, P::OnShape},
      {"a sprite meaning an icon", false, "", "CashIcon", green, P::Alone},
      {"a sprite meaning none", false, "", "SomethingIcon", green, P::None},
      {"nothing", true, "", "", Color::white, P::None},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    GameObject* o = UI::CreateObject("Probe");
    auto* image = o->AddComponent<Image>();
    image->icon = r.icon;
    image->sprite = r.sprite;
    image->color = r.color;
    EXPECT_EQ(UiRenderer::IconPlacementOf(*image, r.button), r.placement);
  }
  const Color yellowButton{0.98f, 0.78f, 0.2f, 1}, greyButton{0.2f, 0.24f, 0.3f, 0.88f};
  EXPECT_LT(UiRenderer::IconColourOver(yellowButton).r, 0.3f) << "dark ink on a light face";
  EXPECT_GT(UiRenderer::IconColourOver(greyButton).r, 0.9f) << "light ink on a dark face";
}

}  // namespace
}  // namespace gv::test
#endif
