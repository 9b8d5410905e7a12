#pragma once

#include <vector>

namespace gv {

// Where the shadow map holds more than the static casters' depths: the cells of a grid over the
// map that the frame's moving casters were drawn into. The next frame copies the static depths
// back over those cells alone instead of over the whole map (4 million texels at 2048 a side,
// most of a frame's shadow pass on software GL). Pure: no GL.
class ShadowDirtyCells {
 public:
  static constexpr int kCellsASide = 32;

  struct TexelRect {
    int x, y, width, height;  // texels of the map, origin at its first texel
  };

  void Clear();
  // Every cell: after the static depths were drawn again, or the map resized.
  void MarkAll();
  // A caster's bounds in the light's clip space (-1 .. 1 each way covers the map), grown by one
  // texel of a map `mapSize` texels a side; parts beyond the map are left out.
  void Mark(float minX, float minY, float maxX, float maxY, int mapSize);
  bool empty() const;
  // The marked cells as texel rectangles of a map `mapSize` texels a side, merged along rows and
  // then between rows of the same span, so a figure is a few copies.
  std::vector<TexelRect> Rects(int mapSize) const;

 private:
  bool cells_[kCellsASide][kCellsASide] = {};  // [row][column], row 0 at the map's first row
};

}  // namespace gv
