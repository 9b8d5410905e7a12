/*
 * Bakes a TrueType font into one square alpha texture and turns UTF-8 text into lines and textured
 * quads over it. Load has to succeed first: until then widths are 0 and layout adds no quads.
 * Measuring and layout decode the text to code points, look up each glyph and scale its baked
 * metrics to the requested pixel size, so a measured width matches the pen's travel when drawn.
 */
#include "platform/render/FontAtlas.hpp"

#include <fstream>
#include <iterator>

#include "platform/core/Log.hpp"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace gv {
namespace {

constexpr unsigned kFirstChar = 32;
constexpr unsigned kCharCount = 224;  // 32 .. 255: ASCII and Latin-1

// The code points of UTF-8 text; a broken sequence gives '?' for its byte.
std::vector<unsigned> Decode(const std::string& text) {
  std::vector<unsigned> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the count of bytes that follow; -1 marks a byte that cannot
    // start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text also becomes '?', which keeps the reads below
    // within the string.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: bytes C3 A9 give 3, then (3 << 6) | 0x29 = 233.
    unsigned cp = extra == 0 ? c : c & (0x3fu >> extra);
    for (int k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3fu);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace

bool FontAtlas::Load(const std::string& ttfFile, std::string& error) {
  std::ifstream in(ttfFile, std::ios::binary);
  const std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
  if (ttf.empty()) {
    error = Cat("font ", ttfFile, ": cannot be read (the package fonts-dejavu-core installs it)");
    return false;
  }
  std::vector<stbtt_bakedchar> baked(kCharCount);
  std::vector<unsigned char> bitmap(static_cast<size_t>(kAtlasSize) * kAtlasSize);
  const int rows = stbtt_BakeFontBitmap(ttf.data(), 0, kBakedPixels, bitmap.data(), kAtlasSize, kAtlasSize,
                                        kFirstChar, kCharCount, baked.data());
  // The bake returns a positive row count only when all glyphs fitted. The members are replaced
  // after this check, so a failed load keeps the previous font.
  if (rows <= 0) {
    error = Cat("font ", ttfFile, ": not a font stb_truetype can bake into ", kAtlasSize, " x ", kAtlasSize);
    return false;
  }
  glyphs_.clear();
  for (const stbtt_bakedchar& b : baked)
    glyphs_.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1),
                       static_cast<float>(b.y1), b.xoff, b.yoff, b.xadvance});
  bitmap_ = std::move(bitmap);
  return true;
}

// Needs a loaded font, which the callers check. '?' is itself in the baked range, so the index
// stays valid.
const FontAtlas::Glyph& FontAtlas::GlyphOf(unsigned codepoint) const {
  if (codepoint < kFirstChar || codepoint >= kFirstChar + kCharCount) codepoint = '?';
  return glyphs_[codepoint - kFirstChar];
}

float FontAtlas::LineWidth(const std::string& line, float pixelSize) const {
  if (!loaded()) return 0;
  float width = 0;
  for (unsigned cp : Decode(line)) width += GlyphOf(cp).advance;
  return width * pixelSize / kBakedPixels;
}

std::vector<std::string> FontAtlas::BreakLines(const std::string& text, float pixelSize,
                                               float maxWidth) const {
  std::vector<std::string> lines;
  size_t start = 0;
  // The <= gives empty text one empty line, and a trailing '\n' an empty last line.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string paragraph = text.substr(start, end - start);
    std::string line;
    size_t i = 0;
    while (i <= paragraph.size()) {
      const size_t space = std::min(paragraph.find(' ', i), paragraph.size());
      const std::string word = paragraph.substr(i, space - i);
      const std::string joined = line.empty() ? word : line + " " + word;
      // An empty line takes its word whatever the width, so an overlong word stands alone instead
      // of being split.
      if (!line.empty() && LineWidth(joined, pixelSize) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = joined;
      }
      i = space + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

void FontAtlas::LayOutLine(const std::string& line, float x, float y, float pixelSize,
                           std::vector<GlyphQuad>& out) const {
  if (!loaded()) return;
  const float k = pixelSize / kBakedPixels;
  const float texel = 1.0f / static_cast<float>(kAtlasSize);
  for (unsigned cp : Decode(line)) {
    const Glyph& g = GlyphOf(cp);
    const float w = (g.x1 - g.x0) * k, h = (g.y1 - g.y0) * k;
    // With yoff -36 at half the baked size, the top lies 18 pixels above the baseline.
    const float left = x + g.xoff * k, top = y - g.yoff * k;  // the bake's y runs down from the baseline
    // Glyphs without ink, such as the space, only move the pen.
    if (w > 0 && h > 0)
      out.push_back({left, top - h, left + w, top, g.x0 * texel, g.y1 * texel, g.x1 * texel, g.y0 * texel});
    x += g.advance * k;
  }
}

}  // namespace gv
