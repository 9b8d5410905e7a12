#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.hpp"

namespace gv {

// One glyph quad of laid-out text: screen pixels (y up) and atlas coordinates.
struct GlyphQuad {
  float x0, y0, x1, y1;  // screen pixels, (x0, y0) bottom left
  float u0, v0, u1, v1;  // atlas 0..1, v0 at the glyph's bottom
};

// A font baked into one alpha texture through stb_truetype, and text layout over it: lines broken
// at '\n' and at spaces to fit a width. The text's atlas is DejaVu Sans with the Latin-1 characters
// ('?' for the rest); the icons' atlas is the icon font with only the code points the icon set
// names (a code point it lacks has no quad).
class FontAtlas {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kIconFont = "/usr/share/fonts/truetype/fork-awesome/forkawesome-webfont.ttf";
  static constexpr float kBakedPixels = 48;  // glyph height the text atlas is baked at
  static constexpr float kIconPixels = 64;   // glyph height the icon atlas is baked at
  static constexpr int kAtlasSize = 1024;    // texels a side

  // Bakes the text font; false with `error` naming the file when it cannot be read or baked.
  bool Load(const std::string& ttfFile, std::string& error);
  // Bakes only `codepoints` of a font at `pixels`. A code point the font has no glyph for is
  // left out and named in `missing`; false with `error` when the file cannot be read or the
  // glyphs do not fit the atlas.
  bool LoadCodepoints(const std::string& ttfFile, const std::vector<unsigned>& codepoints, float pixels,
                      std::vector<unsigned>& missing, std::string& error);
  bool loaded() const { return !bitmap_.empty(); }
  bool Has(unsigned codepoint) const { return Find(codepoint) != nullptr; }
  // The baked alpha texels, kAtlasSize x kAtlasSize, top row first.
  const std::vector<unsigned char>& bitmap() const { return bitmap_; }

  // The lines `text` breaks into at `pixelSize`, none wider than `maxWidth` pixels unless a single
  // word is.
  std::vector<std::string> BreakLines(const std::string& text, float pixelSize, float maxWidth) const;
  float LineWidth(const std::string& line, float pixelSize) const;
  // The glyphs of one line with its baseline starting at (x, y) screen pixels.
  void LayOutLine(const std::string& line, float x, float y, float pixelSize,
                  std::vector<GlyphQuad>& out) const;

 private:
  struct Glyph {
    float x0, y0, x1, y1;  // atlas texels
    float xoff, yoff;      // baked pixels from the pen, y down
    float advance;         // baked pixels
    bool present = false;
  };
  const Glyph* Find(unsigned codepoint) const;
  // The glyph of a code point, or of the fallback ('?' in the text atlas); null when neither is baked.
  const Glyph* GlyphOf(unsigned codepoint) const;

  std::vector<unsigned char> bitmap_;
  float bakedPixels_ = kBakedPixels;
  unsigned first_ = 0;         // the code point of glyphs_[0]
  std::vector<Glyph> glyphs_;  // first_ .. the highest baked code point
  unsigned fallback_ = '?';    // 0: none
};

}  // namespace gv
