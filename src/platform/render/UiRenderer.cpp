/*
 * Draws the UI and the world labels as one batch of textured or shaped quads per frame. Draw walks
 * the labels and the active UI objects, AddImage and AddText turn each into quads, and AddQuad
 * cuts them to the current mask, appends their vertices and groups neighbours that use the same
 * shader program into runs. Draw then uploads all vertices at once and plays the runs back in
 * order, since later quads must cover earlier ones. Coordinates are pixels with y growing upwards.
 * Create has to succeed before the first Draw, and all GL work needs the context current.
 */
#include "platform/render/UiRenderer.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "platform/core/Log.hpp"
#include "platform/render/Gl.hpp"
#include "platform/ui/Icons.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {

// A sprite-less image in the default white is a panel; this is its look (tinted colours keep theirs).
const Color kPanel{0.1f, 0.12f, 0.15f, 0.72f};
const Color kButton{0.2f, 0.24f, 0.3f, 0.88f};

// Pixels become clip space with the origin at the bottom left: x 200 on an 800 wide screen gives
// -0.5. Shape and size are flat because all corners of a quad carry the same values.
const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;   // shape, radius, fill, fill code
layout(location = 4) in vec2 aSize;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vSize;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vSize = aSize;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes are signed distances in pixels, so edges stay smooth at any size; fills discard the
// part beyond the fill amount. SHAPE (a UiShape) and FILL (0 none, 1 along an axis, 2 radial) are
// defined in front: software GL runs every side of every branch for each pixel, so one program
// for all shapes and fills paid for the arc tangents of a radial fill on every pixel of every panel.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
flat in vec2 vSize;
uniform sampler2D uAtlas;
uniform sampler2D uIcons;
uniform sampler2D uPictures;
out vec4 fragColor;
#if FILL == 1
bool filledAway(vec2 uv) {
  int code = int(vShape.w + 0.5);
  int method = code / 16 - 1;
  int origin = (code / 2) % 8;
  float amount = vShape.z;
  float along = method == 0 ? uv.x : uv.y;
  return origin == 0 ? along > amount : along < 1.0 - amount;
}
#elif FILL == 2
const float PI = 3.14159265;
vec2 rotate(vec2 v, float a) { return vec2(v.x * cos(a) - v.y * sin(a), v.x * sin(a) + v.y * cos(a)); }
float angleFrom(vec2 start, vec2 d, bool clockwise) {
  float a = atan(d.y, d.x) - atan(start.y, start.x);
  if (clockwise) a = -a;
  return mod(a + 4.0 * PI, 2.0 * PI);
}
bool filledAway(vec2 uv) {
  int code = int(vShape.w + 0.5);
  int method = code / 16 - 1;
  int origin = (code / 2) % 8;
  bool clockwise = (code % 2) == 1;
  float amount = vShape.z;
  vec2 centre; vec2 middle; float sweep;
  if (method == 2) {  // Radial90: from a corner
    vec2 corners[4] = vec2[](vec2(0, 0), vec2(0, 1), vec2(1, 1), vec2(1, 0));
    centre = corners[origin % 4];
    middle = normalize(vec2(0.5) - centre);
    sweep = 0.5 * PI;
  } else if (method == 3) {  // Radial180: from an edge's middle
    vec2 edges[4] = vec2[](vec2(0.5, 0), vec2(0, 0.5), vec2(0.5, 1), vec2(1, 0.5));
    centre = edges[origin % 4];
    middle = normalize(vec2(0.5) - centre);
    sweep = PI;
  } else {  // Radial360: from the bottom, right, top or left
    vec2 away[4] = vec2[](vec2(0, 1), vec2(-1, 0), vec2(0, -1), vec2(1, 0));
    centre = vec2(0.5);
    middle = away[origin % 4];
    sweep = 2.0 * PI;
  }
  vec2 start = rotate(middle, clockwise ? 0.5 * sweep : -0.5 * sweep);
  vec2 d = (uv - centre) * vSize;
  if (length(d) < 1e-4) return amount <= 0.0;
  return angleFrom(start, d, clockwise) > amount * sweep + 1e-4;
}
#endif
void main() {
#if SHAPE == 7
  vec4 picture = texture(uPictures, vUv);
  fragColor = vec4(picture.rgb, picture.a * vColor.a);
#elif SHAPE == 4
  fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
#elif SHAPE == 6
  fragColor = vec4(vColor.rgb, vColor.a * texture(uIcons, vUv).r);
#else
#if FILL != 0
  if (filledAway(vUv)) discard;
#endif
  vec2 p = (vUv - 0.5) * vSize;
  vec2 halfSize = 0.5 * vSize;
#if SHAPE == 0
  float d = max(abs(p.x) - halfSize.x, abs(p.y) - halfSize.y);
#elif SHAPE == 1
  float r = min(vShape.y, min(halfSize.x, halfSize.y));
  vec2 q = abs(p) - halfSize + r;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
#elif SHAPE == 5
  // A thin ring with four ticks pointing in, and a centre dot.
  float outer = min(halfSize.x, halfSize.y);
  float t = max(1.5, vShape.y);
  float d = abs(length(p) - outer * 0.72) - t * 0.5;
  vec2 a = abs(p);
  float tick = max(min(a.x, a.y) - t * 0.5, abs(max(a.x, a.y) - outer * 0.55) - outer * 0.25);
  d = min(min(d, tick), length(p) - t);
#else
  float outer = min(halfSize.x, halfSize.y);
  float d = length(p) - outer;
#if SHAPE == 3
  d = max(d, outer - vShape.y - length(p));
#endif
#endif
  float coverage = clamp(0.5 - d, 0.0, 1.0);
#if SHAPE == 1
  // A lighter top and a darker rim give panels and buttons some body.
  float shade = mix(0.86, 1.08, vUv.y) * (d > -2.5 ? 0.7 : 1.0);
#else
  float shade = 1.0;
#endif
  fragColor = vec4(vColor.rgb * shade, vColor.a * coverage);
#endif
}
)";

// Finds `part` anywhere in the name whatever the name's case. Only the name is lowered, so `part`
// must be given in lower case: "PlayBtn_2" contains "btn". The unsigned char keeps tolower defined
// for bytes above 127.
bool Has(const std::string& name, const char* part) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find(part) != std::string::npos;
}

// Alpha is left out on purpose of the test: a half transparent white still counts, and callers
// multiply its alpha into the replacement colour.
bool IsDefaultWhite(const Color& c) { return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f; }

// 100 x 80 (1.25) passes, 100 x 70 (1.43) does not. The height test comes first so that a flat
// rect is false and not a division by zero.
bool Squarish(const Rect& r) { return r.height > 0 && r.width / r.height > 0.75f && r.width / r.height < 1.33f; }

bool IsRadial(Image::FillMethod m) { return m != Image::FillMethod::Horizontal && m != Image::FillMethod::Vertical; }

// The icon an image shows: its own, else the one its sprite means.
std::string ImageIcon(const Image& image) {
  return image.icon.empty() ? Icons::IconOfSprite(image.sprite) : image.icon;
}

// Encodes one code point as UTF-8, the form the font's line functions are given. 0xF015 takes the
// three byte branch: its top 4, middle 6 and low 6 bits give EF 80 95. It expects a valid code
// point.
std::string Utf8(unsigned cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

constexpr float kIconInImage = 0.55f;  // an icon on a shape: its font size over the shape's shorter side
constexpr float kIconAlone = 0.9f;     // an icon that is the picture: the same, for the image's own rect
constexpr float kIconGap = 0.3f;       // a text's icon: the gap before the text, in font sizes

}  // namespace

// Guesses a shape from words in the sprite's name, first match wins. The order matters:
// "circle_ring" is a Ring because that test comes before the disc's, and a round sprite stays
// round even on a button.
UiShape UiRenderer::ShapeOf(const Image& image, bool isButton) {
  const std::string& s = image.sprite;
  if (Has(s, "ring")) return UiShape::Ring;
  if (Has(s, "circle") || Has(s, "disc") || Has(s, "dot") || Has(s, "icon")) return UiShape::Disc;
  // A square radial fill is a cool-down or reload indicator: a ring reads best. A long one (a bar
  // left at the default method) stays a bar, cut by its fill along its length.
  if (image.type == Image::Type::Filled && IsRadial(image.fillMethod) && Squarish(image.DrawRect()))
    return UiShape::Ring;
  // Reached only by names without a round shape's word; any other named sprite falls through to a
  // plain rectangle.
  if (isButton || Has(s, "button") || Has(s, "btn") || Has(s, "bar") || Has(s, "panel") || s.empty())
    return UiShape::RoundedRect;
  return UiShape::Rect;
}

// The fill really used for drawing. Radial fills survive only on squarish rects; a 120 x 20 one
// turns Horizontal and a 20 x 120 one Vertical. ShapeOf makes its choice by the same test, so
// shape and fill agree.
Image::FillMethod UiRenderer::DrawnFillMethod(const Image& image) {
  const Rect r = image.DrawRect();
  if (!IsRadial(image.fillMethod) || Squarish(r)) return image.fillMethod;
  return r.width >= r.height ? Image::FillMethod::Horizontal : Image::FillMethod::Vertical;
}

// Packs method, origin and direction into one float for the vertex, taken apart again in the
// shader's filledAway and in AddQuad. Method 4 with origin 2, clockwise, is 5 * 16 + 2 * 2 + 1 =
// 85; back again, 85 / 16 - 1 = 4, (85 / 2) % 8 = 2, 85 % 2 = 1. The 1 added to the method keeps 0
// free to mean no fill.
float UiRenderer::FillCode(const Image& image) {
  if (image.type != Image::Type::Filled) return 0;
  const Image::FillMethod drawn = DrawnFillMethod(image);
  const int method = static_cast<int>(drawn) + 1;
  // A radial origin has no meaning along an axis, so a replaced method starts at the left or
  // bottom. The clamp keeps the origin inside its own bits; 8 or more would change the method.
  const int origin = drawn == image.fillMethod ? std::clamp(image.fillOrigin, 0, 3) : 0;
  return static_cast<float>(method * 16 + origin * 2 + (image.fillClockwise ? 1 : 0));
}

// Decides whether an icon replaces the image or lies on top of its shape. The image's own icon
// goes first; the sprite's name is asked only when there is none.
UiRenderer::IconPlacement UiRenderer::IconPlacementOf(const Image& image, bool isButton) {
  if (!image.icon.empty()) {
    // A tinted image with no sprite that is not a button is a coloured mark (the header's cash
    // and gold marks): the icon is that mark. Buttons and panels keep their shape under it.
    const bool mark = !isButton && image.sprite.empty() && !IsDefaultWhite(image.color);
    return mark ? IconPlacement::Alone : IconPlacement::OnShape;
  }
  // An icon that comes from the sprite's name stands for the sprite itself, so no shape is drawn
  // under it, on buttons too.
  return Icons::IconOfSprite(image.sprite).empty() ? IconPlacement::None : IconPlacement::Alone;
}

// Picks dark or light ink by the brightness of the colour below, with green weighing most. A
// yellow of (1, 0.8, 0.2) comes to about 0.80 and gets dark ink; the default button colour comes
// to about 0.24 and gets light ink. Alpha is ignored.
Color UiRenderer::IconColourOver(const Color& under) {
  const float luminance = 0.2126f * under.r + 0.7152f * under.g + 0.0722f * under.b;
  return luminance > 0.6f ? Color(0.12f, 0.1f, 0.08f, 1) : Color(0.96f, 0.97f, 0.98f, 1);
}

// Builds one program for each pair of shape and fill, then the textures and the vertex layout. A
// program that fails to build ends it with false and `error` set; a missing font does not.
bool UiRenderer::Create(std::string& error) {
  for (int shape = 0; shape < kShapes; ++shape) {
    for (int fill = 0; fill < kFills; ++fill) {
      const std::string fragment = Cat("#define SHAPE ", shape, "\n#define FILL ", fill, "\n", kUiFragment);
      const std::string name = Cat("ui shape ", shape, " fill ", fill);
      if (!programs_[shape][fill].Build(name.c_str(), kUiVertex, fragment.c_str(), error)) return false;
    }
  }
  std::string fontError;
  // Without the font AddText returns at once, while shapes and pictures still draw.
  if (!font_.Load(FontAtlas::kDefaultFont, fontError)) Log::Warning(Cat(fontError, "; texts are not drawn"));
  glGenTextures(1, &atlas_);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  // Rows of one-byte texels follow each other without padding, while GL by default expects each
  // row to start at a multiple of four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const std::vector<unsigned char> empty(1, 0);
  const bool hasFont = font_.loaded();
  // With no font a single texel of zero coverage takes the atlas's place, so the sampler still has
  // a complete texture to read.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, hasFont ? FontAtlas::kAtlasSize : 1,
               hasFont ? FontAtlas::kAtlasSize : 1, 0, GL_RED, GL_UNSIGNED_BYTE,
               hasFont ? font_.bitmap().data() : empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenTextures(1, &iconAtlas_);
  glBindTexture(GL_TEXTURE_2D, iconAtlas_);
  // One empty texel holds the place until BakeIconsWhenChanged uploads the real icons from Draw.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(UiVertex);
  // Each attribute reads consecutive floats of UiVertex from its offset, so the order of the
  // members, these indices and the shader's layout locations must change together. The pointers
  // also record the bound buffer, which is why vbo_ is bound before this.
  auto attribute = [&](GLuint index, GLint size, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, x));
  attribute(1, 2, offsetof(UiVertex, u));
  attribute(2, 4, offsetof(UiVertex, r));
  attribute(3, 4, offsetof(UiVertex, shape));
  attribute(4, 2, offsetof(UiVertex, w));
  return true;
}

// The GL context must still be current here. Names that were never generated are 0 and are
// skipped.
UiRenderer::~UiRenderer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (atlas_) glDeleteTextures(1, &atlas_);
  if (iconAtlas_) glDeleteTextures(1, &iconAtlas_);
  if (picturesTexture_) glDeleteTextures(1, &picturesTexture_);
}

// Takes the atlas over and uploads it. The texture is made at the first atlas with content and
// reused by later calls, which replace its size and pixels.
void UiRenderer::SetPictures(PictureAtlas pictures) {
  pictures_ = std::move(pictures);
  if (pictures_.empty()) return;
  if (!picturesTexture_) glGenTextures(1, &picturesTexture_);
  glBindTexture(GL_TEXTURE_2D, picturesTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pictures_.width(), pictures_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pictures_.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The largest rect of the given aspect (width over height) that fits, centred. In 100 x 40 with
// aspect 1.5 the width is min(100, 60) = 60 and the height 40, with 20 pixels free on each side. A
// rect or aspect without size gives an empty one.
Rect UiRenderer::FitPicture(const Rect& rect, float aspect) {
  if (rect.width <= 0 || rect.height <= 0 || aspect <= 0) return {rect.x, rect.y, 0, 0};
  const float w = std::min(rect.width, rect.height * aspect), h = w / aspect;
  return {rect.x + (rect.width - w) * 0.5f, rect.y + (rect.height - h) * 0.5f, w, h};
}

// The picture keeps its own colours (a tint meant for a plain disc would stain it) and takes the
// image's and the canvas's transparency.
void UiRenderer::AddPicture(const Image& image, const Rect& rect, float alpha, const PictureCell& cell) {
  const float a = image.color.a * alpha;
  // Below about half a step of an 8-bit colour channel nothing would show, so the quad is saved.
  if (a <= 0.002f) return;
  // Fill code 0 means the picture is drawn whole, whatever fill the image has.
  AddQuad(FitPicture(rect, cell.aspect), {1, 1, 1, a}, UiShape::Picture, 0, 1, 0, cell.u0, cell.v0, cell.u1,
          cell.v1);
}

// Rebuilds the icon atlas only when the icon set's generation differs from the one last baked, so
// in most frames it costs one comparison.
void UiRenderer::BakeIconsWhenChanged() {
  if (iconsGeneration_ == Icons::generation()) return;
  // Noted before loading, so a font that fails to load is reported once for each change of the set
  // and not on every frame.
  iconsGeneration_ = Icons::generation();
  const std::vector<unsigned> codepoints = Icons::Codepoints();
  std::vector<unsigned> missing;
  std::string error;
  if (!icons_.LoadCodepoints(FontAtlas::kIconFont, codepoints, FontAtlas::kIconPixels, missing, error)) {
    Log::Warning(Cat(error, "; icons are not drawn"));
    return;
  }
  for (unsigned cp : missing) Log::Warning(Cat("font ", FontAtlas::kIconFont, ": no icon at code point ", cp));
  glBindTexture(GL_TEXTURE_2D, iconAtlas_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kAtlasSize, FontAtlas::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
               icons_.bitmap().data());
}

// The pen width AddText reserves for an icon; 0 for an unknown name or a glyph the font lacks, and
// then the text gets no gap either.
float UiRenderer::IconWidth(const std::string& name, float size) const {
  const unsigned cp = Icons::CodepointOf(name);
  if (!cp || !icons_.Has(cp)) return 0;
  return icons_.LineWidth(Utf8(cp), size);
}

// Queues the icon centred on (cx, cy) with a shadow beneath, and returns the width of its drawn
// shape, or 0 when nothing was queued.
float UiRenderer::AddIcon(const std::string& name, float cx, float cy, float size, const Color& c) {
  const unsigned cp = Icons::CodepointOf(name);
  if (!cp || !icons_.Has(cp) || c.a <= 0.002f) return 0;
  std::vector<GlyphQuad> quads;
  icons_.LayOutLine(Utf8(cp), 0, 0, size, quads);
  if (quads.empty()) return 0;
  // Centred by the drawn shape, not the pen: icon glyphs sit unevenly on their baseline.
  const GlyphQuad& q = quads.front();
  // The glyph was laid out at the origin and is moved afterwards: a quad from 2 to 18 has its
  // centre at 10, so for cx = 50 it shifts by 40.
  const float dx = cx - (q.x0 + q.x1) * 0.5f, dy = cy - (q.y0 + q.y1) * 0.5f;
  const float offset = std::max(1.0f, size * 0.05f);
  // The shadow comes first so that the icon covers it; with y upwards, minus the offset is down.
  AddQuad({q.x0 + dx + offset, q.y0 + dy - offset, q.x1 - q.x0, q.y1 - q.y0}, Color(0, 0, 0, c.a * 0.5f),
          UiShape::Icon, 0, 1, 0, q.u0, q.v0, q.u1, q.v1);
  AddQuad({q.x0 + dx, q.y0 + dy, q.x1 - q.x0, q.y1 - q.y0}, c, UiShape::Icon, 0, 1, 0, q.u0, q.v0, q.u1, q.v1);
  return q.x1 - q.x0;
}

// Every visible thing ends up here as six vertices. Textured shapes pass atlas coordinates; for
// the others the shader reads u and v as 0 to 1 across the whole quad. The mask comes from
// clipping_ and clip_, which Draw sets for each object.
void UiRenderer::AddQuad(const Rect& full, const Color& c, UiShape shape, float radius, float fill,
                         float fillCode, float u0, float v0, float u1, float v1) {
  // A quad under a mask keeps only its visible part: its coordinates over the quad are cut with
  // it and its size stays the whole quad's, so shapes, fills and glyphs look as they would uncut.
  Rect r = full;
  if (clipping_) {
    r = full.Intersect(clip_);
    // Fully masked quads add nothing; the tests on the full size also guard the divisions below.
    if (r.width <= 0 || r.height <= 0 || full.width <= 0 || full.height <= 0) return;
    const auto cut = [](float a0, float a1, float t) { return a0 + (a1 - a0) * t; };
    // Where the visible part starts and ends as fractions of the whole: a quad 0 to 100 wide cut
    // at 25 starts at 0.25, so u0 moves a quarter of the way to u1.
    const float tx0 = (r.x - full.x) / full.width, tx1 = (r.xMax() - full.x) / full.width;
    const float ty0 = (r.y - full.y) / full.height, ty1 = (r.yMax() - full.y) / full.height;
    const float nu0 = cut(u0, u1, tx0), nu1 = cut(u0, u1, tx1), nv0 = cut(v0, v1, ty0), nv1 = cut(v0, v1, ty1);
    u0 = nu0, u1 = nu1, v0 = nv0, v1 = nv1;
  }
  const float s = static_cast<float>(shape);
  const float w = full.width, h = full.height;
  const UiVertex corners[4] = {
      {r.x, r.y, u0, v0, c.r, c.g, c.b, c.a, s, radius, fill, fillCode, w, h},
      {r.xMax(), r.y, u1, v0, c.r, c.g, c.b, c.a, s, radius, fill, fillCode, w, h},
      {r.xMax(), r.yMax(), u1, v1, c.r, c.g, c.b, c.a, s, radius, fill, fillCode, w, h},
      {r.x, r.yMax(), u0, v1, c.r, c.g, c.b, c.a, s, radius, fill, fillCode, w, h},
  };
  // Quads of the same program one after the other are one call; the order stays as it was.
  const int shapeIndex = std::clamp(static_cast<int>(shape), 0, kShapes - 1);
  const int method = static_cast<int>(fillCode + 0.5f) / 16 - 1;  // see FillCode
  // These indices are the shader's FILL values: methods 0 and 1 run along an axis, higher ones are
  // radial. Code 85 gives method 4 and so 2.
  const int fillIndex = fillCode <= 0 ? 0 : (method <= 1 ? 1 : 2);
  // A run starts at the vertex about to be added. Two plain panels followed by three letters make
  // two runs, of 12 and 18 vertices.
  if (runs_.empty() || runs_.back().shape != shapeIndex || runs_.back().fill != fillIndex)
    runs_.push_back({shapeIndex, fillIndex, static_cast<int>(vertices_.size()), 0});
  runs_.back().count += 6;
  // Two triangles sharing the diagonal from the lower left to the upper right corner.
  for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
}

// Settles what an image looks like, in order of priority: a picture for its sprite, then a look
// from the looks_ callback, then the shape guessed from its name.
void UiRenderer::AddImage(const Image& image, const Rect& rect, float alpha, float scale) {
  // A picture returns before looks, icons and fills are considered, so none of them applies to it.
  if (PictureCell cell; !image.sprite.empty() && pictures_.Find(image.sprite, cell))
    return AddPicture(image, rect, alpha, cell);
  const bool isButton = image.gameObject()->GetComponent<Button>() != nullptr;
  const IconPlacement placement = IconPlacementOf(image, isButton);
  UiShape shape = ShapeOf(image, isButton);
  Color c = image.color;
  UiLook look;
  if (looks_ && looks_(*image.gameObject(), look)) {
    shape = look.shape;
    // A tint set on the image wins over the look's colour. White takes the look's colour but keeps
    // its own alpha as a factor: 0.5 on a look of 0.8 gives 0.4.
    if (IsDefaultWhite(c)) c = {look.color.r, look.color.g, look.color.b, look.color.a * c.a};
  } else if (image.sprite.empty() && IsDefaultWhite(c) && placement != IconPlacement::Alone) {
    const Color panel = isButton ? kButton : kPanel;
    c = {panel.r, panel.g, panel.b, panel.a * c.a};
  }
  c.a *= alpha;
  const float side = std::min(rect.width, rect.height);
  const float cx = rect.x + rect.width * 0.5f, cy = rect.y + rect.height * 0.5f;
  // Only the colour chosen above matters for a lone icon; shape and edge are not drawn.
  if (placement == IconPlacement::Alone) {
    AddIcon(ImageIcon(image), cx, cy, side * kIconAlone, c);
    return;
  }
  if (c.a <= 0.002f) return;
  // The shader reads this as line thickness for a ring or crosshair and as corner radius for a
  // rounded rect. At scale 1 a 100 pixel side gives a ring 14 thick, and a 40 pixel button has its
  // corners limited to 12 instead of 18.
  const float radius = shape == UiShape::Ring        ? std::max(3.0f, side * 0.14f)
                       : shape == UiShape::Crosshair ? std::max(1.5f, side * 0.04f)
                                                     : std::min(18.0f * scale, side * 0.3f);
  // The edge is a larger copy laid under the image, so 2 scaled pixels show around it. The radius
  // grows by the same amount to keep rounded corners parallel. It is drawn whole even when the
  // image is partly filled.
  if (look.edge.a > 0) {
    const float d = 2 * scale;
    AddQuad({rect.x - d, rect.y - d, rect.width + 2 * d, rect.height + 2 * d},
            {look.edge.r, look.edge.g, look.edge.b, look.edge.a * alpha}, shape, radius + d, 1, 0);
  }
  // The fill amount goes along for unfilled images too; their code of 0 selects a program that
  // does not read it.
  AddQuad(rect, c, shape, radius, image.fillAmount(), FillCode(image));
  if (placement == IconPlacement::OnShape) {
    Color ink = IconColourOver(c);
    // The icon fades more slowly than its shape, to stay readable on a faint one: an image alpha
    // of 0.5 gives 0.75, and from two thirds up it is full.
    ink.a = alpha * std::min(1.0f, image.color.a * 1.5f);
    AddIcon(image.icon, cx, cy, side * kIconInImage, ink);
  }
}

// Breaks the text into lines, places them by the alignment and queues the icon, then the shadows,
// then the letters.
void UiRenderer::AddText(const Text& text, const Rect& rect, float alpha, float scale) {
  // An empty text shows nothing, its icon included: a countdown at rest leaves no stray clock.
  if (!font_.loaded() || text.text.empty()) return;
  Color c = text.color;
  c.a *= alpha;
  if (c.a <= 0.002f) return;
  const float size = static_cast<float>(text.fontSize) * scale;
  // The icon stands in front of the first line, as wide as its glyph, and the lines break in what
  // is left; icon and line are aligned together.
  const float iconWidth = IconWidth(text.icon, size);
  const float iconSlot = iconWidth > 0 ? iconWidth + size * kIconGap : 0;
  // All lines break at the narrower width, although only the first one has the icon beside it.
  const std::vector<std::string> lines = font_.BreakLines(text.text, size, rect.width - iconSlot);
  const float lineHeight = size * 1.15f;
  const float block = lineHeight * static_cast<float>(lines.size());
  const int a = static_cast<int>(text.alignment);
  // Alignments count row by row, three to a row: 5 is column 2, row 1, the middle right.
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  // The upper edge of the whole block of lines. Centred in a rect from 0 to 100, a block of 40
  // gets 70 and reaches down to 30.
  const float top = row == 0   ? rect.yMax()
                    : row == 1 ? rect.y + (rect.height + block) * 0.5f
                               : rect.y + block;
  std::vector<GlyphQuad> glyphs;
  for (size_t i = 0; i < lines.size(); ++i) {
    const float slot = i == 0 ? iconSlot : 0;
    const float width = font_.LineWidth(lines[i], size) + slot;
    const float x = column == 0   ? rect.x
                    : column == 1 ? rect.x + (rect.width - width) * 0.5f
                                  : rect.xMax() - width;
    // At size 20 lines are 23 apart and the first baseline lies 16 below the top, the second 39.
    const float baseline = top - lineHeight * static_cast<float>(i) - size * 0.8f;
    // Raised from the baseline so that the icon's centre is level with the letters and not with
    // their feet.
    if (slot > 0) AddIcon(text.icon, x + iconWidth * 0.5f, baseline + size * 0.36f, size, c);
    font_.LayOutLine(lines[i], x + slot, baseline, size, glyphs);
  }
  // A soft drop shadow keeps light text readable over the bright sky and sand.
  const float offset = std::max(1.0f, size * 0.05f);
  const Color shadow(0, 0, 0, c.a * 0.6f);
  // All shadows go in before any letter; done letter by letter, a shadow would fall on the
  // neighbour before it.
  for (int pass = 0; pass < 2; ++pass) {
    const float d = pass == 0 ? offset : 0;
    for (const GlyphQuad& g : glyphs)
      AddQuad({g.x0 + d, g.y0 - d, g.x1 - g.x0, g.y1 - g.y0}, pass == 0 ? shadow : c, UiShape::Glyph, 0, 1, 0,
              g.u0, g.v0, g.u1, g.v1);
  }
}

// Collects the frame's quads, then draws them over what is already in the target. Width and height
// are the target's pixels, the same units as the rects.
void UiRenderer::Draw(int width, int height, const std::vector<WorldLabel>& labels) {
  // Has to come before any layout, because IconWidth and AddIcon measure with the icons baked
  // here.
  BakeIconsWhenChanged();
  vertices_.clear();
  runs_.clear();
  // Labels are queued first so the UI covers them. Each must have a text; its pointer is not
  // checked.
  for (const WorldLabel& label : labels) {
    // A line-wide box centred on the object; the text's own anchor places it inside.
    const float size = static_cast<float>(label.text->fontSize) * label.scale;
    const float w = std::max(40.0f, size * 14), h = size * 1.4f;
    AddText(*label.text, {label.x - w * 0.5f, label.y - h * 0.5f, w, h}, 1, label.scale);
  }
  // The list's order is the painting order: later objects lie over earlier ones.
  for (const UIObjectInfo& info : UI::ActiveObjects()) {
    GameObject* o = info.object.get();
    if (!o) continue;
    clipping_ = info.clipped;
    clip_ = info.clip;
    // Image before text, so an object with both shows its text on top. Without a canvas the scale
    // is 1.
    if (const Image* image = o->GetComponent<Image>(); image && image->enabled()) {
      const Canvas* canvas = image->canvas();
      AddImage(*image, info.screenRect, info.alpha, canvas ? canvas->scaleFactor() : 1);
    }
    if (const Text* text = o->GetComponent<Text>(); text && text->enabled()) {
      const Canvas* canvas = text->canvas();
      AddText(*text, info.screenRect, info.alpha, canvas ? canvas->scaleFactor() : 1);
    }
  }
  // Reset before the early return as well, or the next frame's labels would be cut by the last
  // object's mask.
  clipping_ = false;
  if (vertices_.empty()) return;
  // All quads lie at depth 0 and rely on their order alone, so a depth test could only reject
  // them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  // The units match the sampler numbers set below: 0 letters, 1 icons, 2 pictures. Unit 0 is
  // active again at the end.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, iconAtlas_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  if (picturesTexture_) {
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, picturesTexture_);
    glActiveTexture(GL_TEXTURE0);
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  // Uniforms belong to a program, so each one needs its own copy, and the screen size may differ
  // from the last frame's.
  for (const auto& row : programs_)
    for (const GlProgram& program : row) {
      program.Use();
      glUniform2f(glGetUniformLocation(program.id(), "uScreen"), static_cast<float>(width),
                  static_cast<float>(height));
      program.Set("uAtlas", 0);
      program.Set("uIcons", 1);
      program.Set("uPictures", 2);
    }
  // Sorting the runs by program would save switches but break the overlaps.
  for (const Run& run : runs_) {
    programs_[run.shape][run.fill].Use();
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  // Only blending is switched back; depth test and face culling are still off when Draw returns.
  glDisable(GL_BLEND);
}

}  // namespace gv
