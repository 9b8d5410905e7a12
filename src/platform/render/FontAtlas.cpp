/*
 * Turns a TrueType font into a one-channel bitmap plus a glyph table indexed by code point, then
 * measures, wraps and places UTF-8 text from that table. One of the two loaders has to succeed
 * first: until then lines measure zero and lay out nothing. Both fill a local bitmap and commit it
 * to the members at the end, so a failed load leaves the previous atlas usable. Measuring and
 * layout share the same decoding, glyph lookup and scaling from baked to requested pixels, which
 * keeps wrapped widths in step with the drawn quads.
 */
#include "platform/render/FontAtlas.hpp"

#include <algorithm>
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
    // The lead byte's high bits give the number of bytes that follow; -1 marks a byte that cannot
    // start a sequence, such as a stray continuation byte.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text counts as broken too: a lone 0xC3 as last byte
    // gives 0 + 1 >= 1, so '?'. The added 1 exempts plain ASCII.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back('?');
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits, and each further byte adds six. For C3 A9: 0xC3
    // & 0x1F = 3, then 3 << 6 | 0x29 = 0xE9.
    unsigned cp = extra == 0 ? c : c & (0x3fu >> extra);
    for (int k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3fu);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// A file that cannot be opened gives an empty vector, which both loaders test for.
std::vector<unsigned char> ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

bool FontAtlas::Load(const std::string& ttfFile, std::string& error) {
  const std::vector<unsigned char> ttf = ReadFile(ttfFile);
  if (ttf.empty()) {
    error = Cat("font ", ttfFile, ": cannot be read (the package fonts-dejavu-core installs it)");
    return false;
  }
  std::vector<stbtt_bakedchar> baked(kCharCount);
  std::vector<unsigned char> bitmap(static_cast<size_t>(kAtlasSize) * kAtlasSize);
  const int rows = stbtt_BakeFontBitmap(ttf.data(), 0, kBakedPixels, bitmap.data(), kAtlasSize, kAtlasSize,
                                        kFirstChar, kCharCount, baked.data());
  // stb returns a positive row count only when every character fitted; zero or a negative number
  // means some were left out.
  if (rows <= 0) {
    error = Cat("font ", ttfFile, ": not a font stb_truetype can bake into ", kAtlasSize, " x ", kAtlasSize);
    return false;
  }
  glyphs_.clear();
  for (const stbtt_bakedchar& b : baked)
    glyphs_.push_back({static_cast<float>(b.x0), static_cast<float>(b.y0), static_cast<float>(b.x1),
                       static_cast<float>(b.y1), b.xoff, b.yoff, b.xadvance, true});
  first_ = kFirstChar;
  bakedPixels_ = kBakedPixels;
  fallback_ = '?';
  bitmap_ = std::move(bitmap);
  return true;
}

bool FontAtlas::LoadCodepoints(const std::string& ttfFile, const std::vector<unsigned>& codepoints, float pixels,
                               std::vector<unsigned>& missing, std::string& error) {
  const std::vector<unsigned char> ttf = ReadFile(ttfFile);
  stbtt_fontinfo info;
  if (ttf.empty() || !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
    error = Cat("font ", ttfFile, ": cannot be read as a font (the package fonts-fork-awesome installs it)");
    return false;
  }
  std::vector<int> wanted;
  // Duplicates are dropped so that each glyph is packed once. `missing` is appended to, not
  // cleared, and is filled even if packing fails later.
  for (unsigned cp : codepoints) {
    if (stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0)
      missing.push_back(cp);
    else if (std::find(wanted.begin(), wanted.end(), static_cast<int>(cp)) == wanted.end())
      wanted.push_back(static_cast<int>(cp));
  }
  std::vector<unsigned char> bitmap(static_cast<size_t>(kAtlasSize) * kAtlasSize);
  std::vector<stbtt_packedchar> packed(wanted.size());
  if (!wanted.empty()) {
    stbtt_pack_context pack{};
    // Stride 0 means tightly packed rows; the padding of 1 keeps a texel between neighbouring
    // glyphs.
    stbtt_PackBegin(&pack, bitmap.data(), kAtlasSize, kAtlasSize, 0, 1, nullptr);
    stbtt_pack_range range{};
    range.font_size = pixels;
    range.array_of_unicode_codepoints = wanted.data();
    range.num_chars = static_cast<int>(wanted.size());
    range.chardata_for_range = packed.data();
    const int fitted = stbtt_PackFontRanges(&pack, ttf.data(), 0, &range, 1);
    stbtt_PackEnd(&pack);
    if (!fitted) {
      error = Cat("font ", ttfFile, ": ", wanted.size(), " glyphs at ", pixels, " pixels do not fit ", kAtlasSize,
                  " x ", kAtlasSize);
      return false;
    }
  }
  const auto [low, high] = std::minmax_element(wanted.begin(), wanted.end());
  first_ = wanted.empty() ? 0 : static_cast<unsigned>(*low);
  // One slot for each code point from lowest to highest, so lookup is plain indexing. Code points
  // 100 and 105 give six slots, of which the four between stay not present. With nothing wanted
  // the iterators must not be dereferenced, and the table is empty.
  glyphs_.assign(wanted.empty() ? 0 : static_cast<size_t>(*high - *low + 1), Glyph{});
  for (size_t i = 0; i < wanted.size(); ++i) {
    const stbtt_packedchar& p = packed[i];
    glyphs_[static_cast<unsigned>(wanted[i]) - first_] = {
        static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1), static_cast<float>(p.y1),
        p.xoff, p.yoff, p.xadvance, true};
  }
  bakedPixels_ = pixels;
  fallback_ = 0;
  bitmap_ = std::move(bitmap);
  return true;
}

const FontAtlas::Glyph* FontAtlas::Find(unsigned codepoint) const {
  // The lower bound is tested first because the unsigned subtraction would wrap below first_.
  if (codepoint < first_ || codepoint - first_ >= glyphs_.size()) return nullptr;
  const Glyph& g = glyphs_[codepoint - first_];
  return g.present ? &g : nullptr;
}

const FontAtlas::Glyph* FontAtlas::GlyphOf(unsigned codepoint) const {
  if (const Glyph* g = Find(codepoint)) return g;
  return fallback_ ? Find(fallback_) : nullptr;
}

float FontAtlas::LineWidth(const std::string& line, float pixelSize) const {
  if (!loaded()) return 0;
  float width = 0;
  for (unsigned cp : Decode(line))
    if (const Glyph* g = GlyphOf(cp)) width += g->advance;
  return width * pixelSize / bakedPixels_;
}

std::vector<std::string> FontAtlas::BreakLines(const std::string& text, float pixelSize,
                                               float maxWidth) const {
  std::vector<std::string> lines;
  size_t start = 0;
  // `<=` lets empty text, or text ending in '\n', still yield a final empty line: "a\n" gives "a"
  // and "".
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string paragraph = text.substr(start, end - start);
    std::string line;
    size_t i = 0;
    while (i <= paragraph.size()) {
      const size_t space = std::min(paragraph.find(' ', i), paragraph.size());
      const std::string word = paragraph.substr(i, space - i);
      const std::string joined = line.empty() ? word : line + " " + word;
      // The first word of a line is accepted unmeasured, so an overlong word gets its own line
      // instead of looping or vanishing. The space at a break is dropped.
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
  const float k = pixelSize / bakedPixels_;
  const float texel = 1.0f / static_cast<float>(kAtlasSize);
  for (unsigned cp : Decode(line)) {
    const Glyph* found = GlyphOf(cp);
    if (!found) continue;
    const Glyph& g = *found;
    const float w = (g.x1 - g.x0) * k, h = (g.y1 - g.y0) * k;
    // With y = 100, yoff = -36 and k = 0.5 the top lands at 118, above the baseline.
    const float left = x + g.xoff * k, top = y - g.yoff * k;  // the bake's y runs down from the baseline
    // A glyph without area, such as a space, adds no quad but still moves the pen. The v
    // coordinates swap y1 and y0 because the bitmap's rows run downwards while the screen's y runs
    // up.
    if (w > 0 && h > 0)
      out.push_back({left, top - h, left + w, top, g.x0 * texel, g.y1 * texel, g.x1 * texel, g.y0 * texel});
    x += g.advance * k;
  }
}

}  // namespace gv
