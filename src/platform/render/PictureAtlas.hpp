#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/ModelPart.hpp"

namespace gv {

// Where one picture lies in the atlas: texture coordinates (0..1, v up) and the picture's own
// width / height, so it can be fitted into a rect without being squashed.
struct PictureCell {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float aspect = 1;
};

// Pictures of small models made of shapes (guns, coins, a medkit), drawn once into one RGBA
// image on the CPU: every model seen from the same three-quarter view above its right side, lit
// by the same light from the upper left, with a dark outline, so every item reads in one style
// on any panel and a new model gets its picture with no drawing by hand. No GL here: the UI
// renderer uploads the finished image.
class PictureAtlas {
 public:
  static constexpr int kWidth = 1024;     // pixels
  static constexpr int kCellHeight = 128;  // pixels; a long model gets a cell up to four times as wide

  // Draws `parts` into a new cell that each of `names` finds. A name given before keeps its
  // first picture; a model with no parts (or no area) gets no cell.
  void Add(const std::vector<std::string>& names, const ModelParts& parts);
  // The cell a name finds; false when there is none (the image is then drawn the ordinary way).
  bool Find(const std::string& name, PictureCell& cell) const;
  // The share of its cell's pixels a named picture covers (0 when there is none).
  float Coverage(const std::string& name) const;

  int width() const { return kWidth; }
  int height() const { return height_; }
  // RGBA, 8 bits a channel, straight alpha, the bottom row first (as GL reads it).
  const std::vector<unsigned char>& pixels() const { return pixels_; }
  bool empty() const { return placed_.empty(); }

 private:
  struct Placed {
    int x, y, w, h;  // pixels, y from the bottom
    float coverage;
  };
  bool Place(int w, int h, int& x, int& y);
  void Grow(int height);

  std::vector<unsigned char> pixels_;
  int height_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;  // the row being filled, pixels
  std::vector<Placed> placed_;
  std::unordered_map<std::string, size_t> byName_;  // index into placed_
};

}  // namespace gv
