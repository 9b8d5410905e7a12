#include "platform/render/ShadowDirtyCells.hpp"

#include <algorithm>
#include <cmath>

namespace gv {

void ShadowDirtyCells::Clear() {
  for (auto& row : cells_) std::fill(std::begin(row), std::end(row), false);
}

void ShadowDirtyCells::MarkAll() {
  for (auto& row : cells_) std::fill(std::begin(row), std::end(row), true);
}

void ShadowDirtyCells::Mark(float minX, float minY, float maxX, float maxY, int mapSize) {
  // NaN bounds (a degenerate model) compare false everywhere: nothing is marked for them, so the
  // whole map is taken instead rather than leaving a stale shadow.
  if (!(minX <= maxX && minY <= maxY)) {
    MarkAll();
    return;
  }
  // Far beyond the map (or infinite) is as good as its edge, and keeps the cell arithmetic in range.
  minX = std::clamp(minX, -2.0f, 2.0f), maxX = std::clamp(maxX, -2.0f, 2.0f);
  minY = std::clamp(minY, -2.0f, 2.0f), maxY = std::clamp(maxY, -2.0f, 2.0f);
  const float texel = 2.0f / static_cast<float>(std::max(1, mapSize));
  auto cell = [](float ndc) {
    return static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * static_cast<float>(kCellsASide)));
  };
  const int x0 = std::max(0, cell(minX - texel)), x1 = std::min(kCellsASide - 1, cell(maxX + texel));
  const int y0 = std::max(0, cell(minY - texel)), y1 = std::min(kCellsASide - 1, cell(maxY + texel));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cells_[y][x] = true;
}

bool ShadowDirtyCells::empty() const {
  for (const auto& row : cells_)
    for (bool c : row)
      if (c) return false;
  return true;
}

std::vector<ShadowDirtyCells::TexelRect> ShadowDirtyCells::Rects(int mapSize) const {
  struct Span {
    int x0, x1, y0, y1;  // cells, inclusive
  };
  std::vector<Span> spans, open;  // open: spans that the row above ended with
  for (int y = 0; y < kCellsASide; ++y) {
    std::vector<Span> row;
    for (int x = 0; x < kCellsASide; ++x) {
      if (!cells_[y][x]) continue;
      int end = x;
      while (end + 1 < kCellsASide && cells_[y][end + 1]) ++end;
      row.push_back({x, end, y, y});
      x = end;
    }
    // A span under one of the same columns in the row above grows that one downwards.
    for (Span& s : row)
      for (const Span& above : open)
        if (above.x0 == s.x0 && above.x1 == s.x1) s.y0 = above.y0;
    for (const Span& above : open) {
      const bool continued = std::any_of(row.begin(), row.end(), [&](const Span& s) {
        return s.x0 == above.x0 && s.x1 == above.x1;
      });
      if (!continued) spans.push_back(above);
    }
    open = row;
  }
  spans.insert(spans.end(), open.begin(), open.end());
  std::vector<TexelRect> rects;
  rects.reserve(spans.size());
  // Cell edges at whole texels even when the map's side is not a multiple of the grid.
  auto edge = [mapSize](int cell) { return static_cast<int>(static_cast<long long>(cell) * mapSize / kCellsASide); };
  for (const Span& s : spans)
    rects.push_back({edge(s.x0), edge(s.y0), edge(s.x1 + 1) - edge(s.x0), edge(s.y1 + 1) - edge(s.y0)});
  return rects;
}

}  // namespace gv
