/*
 * Checks line breaking and glyph layout against a real font, comparing measured widths with one
 * another instead of with fixed pixel counts, so no expectation depends on the font's exact
 * metrics. The fixture loads the font before each test and skips the test where the font file is
 * absent.
 */
#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/FontAtlas.hpp"

namespace gv::test {
namespace {

class Font : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(FontAtlas::kDefaultFont)) GTEST_SKIP() << "DejaVu Sans is not installed";
    std::string error;
    ASSERT_TRUE(font.Load(FontAtlas::kDefaultFont, error)) << error;
  }
  FontAtlas font;
};

TEST_F(Font, LinesBreakAtSpacesToFitAndAtNewlines) {
  const float size = 30;  // pixels
  // The limit is measured, with one pixel of slack: "one two" just fits, so the first row has to
  // break before "three" and no earlier.
  const float fits = font.LineWidth("one two", size) + 1;
  struct Row {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"one two three", fits, {"one two", "three"}},
      {"one two", 1e6f, {"one two"}},
      {"a\nb c", 1e6f, {"a", "b c"}},
      {"unbreakable", 5, {"unbreakable"}},  // a single word wider than the rect stays whole
      {"", 100, {""}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(font.BreakLines(r.text, size, r.width), r.lines);
  }
}

TEST_F(Font, GlyphsRunRightwardAndCharactersBeyondLatin1BecomeQuestionMarks) {
  std::vector<GlyphQuad> glyphs;
  font.LayOutLine("Ab c", 10, 100, 24, glyphs);
  ASSERT_EQ(glyphs.size(), 3u) << "a space has no quad";
  EXPECT_LT(glyphs[0].x1, glyphs[2].x1);
  EXPECT_GT(glyphs[0].y1, 100.0f) << "capitals rise above the baseline";
  // The three bytes must count as one character; a mark for each byte would be three times as
  // wide.
  EXPECT_EQ(font.LineWidth("\xE2\x82\xAC", 24), font.LineWidth("?", 24)) << "the euro sign";
  EXPECT_NE(font.LineWidth("\xC3\xA9", 24), font.LineWidth("?", 24)) << "e acute is in the atlas";
  EXPECT_EQ(font.LineWidth("\xC3", 24), font.LineWidth("?", 24)) << "a cut sequence";
}

}  // namespace
}  // namespace gv::test
#endif
