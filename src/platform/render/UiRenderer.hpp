#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/math/Color.hpp"
#include "platform/render/FontAtlas.hpp"
#include "platform/render/GlProgram.hpp"
#include "platform/render/PictureAtlas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Rect.hpp"

namespace gv {

class GameObject;
class Text;

// The procedural sprites the UI shader draws: nothing is loaded from image files. A glyph is a
// letter of the text's atlas, an icon a glyph of the icon font's atlas, a picture a cell of the
// item pictures drawn when the window starts.
enum class UiShape { Rect = 0, RoundedRect = 1, Disc = 2, Ring = 3, Glyph = 4, Crosshair = 5, Icon = 6, Picture = 7 };

// How the caller wants one image drawn, overriding the guess from its sprite name: its shape, and
// the colour it takes while its own colour is the untinted white.
struct UiLook {
  UiShape shape = UiShape::RoundedRect;
  Color color = Color::white;
  // Drawn under the shape, 2 reference pixels wider on every side, so a light mark keeps a dark
  // rim on bright ground (and the other way round); none while clear.
  Color edge{0, 0, 0, 0};
};
// Looks by the image's object; false leaves the image to the renderer's own guess.
using UiLookResolver = std::function<bool(const GameObject& object, UiLook& look)>;

// One corner of a UI quad as the UI shader reads it.
struct UiVertex {
  float x, y;  // screen pixels, y up
  float u, v;  // 0..1 over the quad, or atlas coordinates for a glyph
  float r, g, b, a;
  float shape;     // UiShape
  float radius;    // pixels: the corner radius, or the ring's thickness
  float fill;      // 0..1, the part shown
  float fillCode;  // 0 none; else method * 16 + origin * 2 + clockwise (see FillCode)
  float w, h;      // the quad's size, pixels
};

// A text on a world object (no canvas above it), already projected: drawn facing the camera,
// under the canvases.
struct WorldLabel {
  const Text* text = nullptr;
  float x = 0, y = 0;  // screen pixels of the object's position, y up
  float scale = 1;     // font pixels per reference unit at its distance
};

// Every canvas of the frame, bottom first: images with their colour, fill amount and method
// drawn as procedural sprites (rounded panels and buttons, bars, rings, discs), texts through
// the font atlas and icons through a second atlas baked from the icon font (the code points of
// the Icons set, baked again whenever the set is installed anew). The quads of a frame go to the GPU in one buffer, drawn in their order with one
// call for each run of quads that share a shader (the shape and its kind of fill).
class UiRenderer {
 public:
  bool Create(std::string& error);
  ~UiRenderer();
  void Draw(int width, int height, const std::vector<WorldLabel>& labels = {});
  void SetLookResolver(UiLookResolver resolver) { looks_ = std::move(resolver); }
  // The item pictures: an image whose sprite names one is drawn as that picture (uploaded here).
  void SetPictures(PictureAtlas pictures);
  // Where a picture of width / height `aspect` is drawn inside `rect`: as large as fits, centred.
  static Rect FitPicture(const Rect& rect, float aspect);

  // Which procedural sprite an image is drawn as, from its sprite name and role.
  static UiShape ShapeOf(const Image& image, bool isButton);
  // The fill parameters of an image in the shader's code (0 for an unfilled image), by the
  // method and origin it is drawn with.
  static float FillCode(const Image& image);
  // The fill method an image is drawn with: its own, but a long image left at a radial method
  // (a bar: a radial cut from its centre would end every fill from a quarter to three quarters
  // near the middle) is cut along its length, from its left or bottom end (origin 0).
  static Image::FillMethod DrawnFillMethod(const Image& image);
  // How an image shows its icon (the image's own, or the one its sprite means).
  enum class IconPlacement {
    None,     // no icon
    OnShape,  // over its panel or button, in a colour that stands out from it
    Alone,    // the picture itself, in the image's colour, with no shape under it
  };
  static IconPlacement IconPlacementOf(const Image& image, bool isButton);
  // The colour an icon takes over a backdrop of colour `under`: dark on light, light on dark.
  static Color IconColourOver(const Color& under);

 private:
  void AddImage(const Image& image, const Rect& rect, float alpha, float scale);
  void AddText(const Text& text, const Rect& rect, float alpha, float scale);
  // The icon `name` centred on (cx, cy) screen pixels at `size` pixels, with a soft shadow; its
  // width in pixels (0 when the set or the atlas does not hold it).
  float AddIcon(const std::string& name, float cx, float cy, float size, const Color& c);
  float IconWidth(const std::string& name, float size) const;
  void BakeIconsWhenChanged();
  void AddPicture(const Image& image, const Rect& rect, float alpha, const PictureCell& cell);
  void AddQuad(const Rect& rect, const Color& c, UiShape shape, float radius, float fill, float fillCode,
               float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);

  // The screen rect the quads being added are cut to (a scroll view's viewport), while `clipping_`.
  bool clipping_ = false;
  Rect clip_;

  static constexpr int kShapes = 8;  // UiShape::Rect .. UiShape::Picture
  static constexpr int kFills = 3;   // none, along an axis, radial
  // Consecutive quads drawn with one program.
  struct Run {
    int shape, fill;
    int first, count;  // vertices
  };
  GlProgram programs_[kShapes][kFills];
  std::vector<Run> runs_;
  FontAtlas font_;
  FontAtlas icons_;
  int iconsGeneration_ = -1;  // the Icons install the icon atlas was baked from
  unsigned vao_ = 0, vbo_ = 0, atlas_ = 0, iconAtlas_ = 0;
  PictureAtlas pictures_;
  unsigned picturesTexture_ = 0;
  std::vector<UiVertex> vertices_;
  UiLookResolver looks_;
};

}  // namespace gv
