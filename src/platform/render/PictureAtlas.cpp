#include "platform/render/PictureAtlas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace gv {
namespace {

constexpr int kSamples = 2;          // supersampling per axis, for smooth edges
constexpr float kPadding = 0.08f;    // share of the cell left clear on every side
constexpr int kOutline = 2;          // pixels of the dark rim, at the picture's own size
constexpr int kCylinderSides = 16;
// The outline: a dark line on the model's edge, then a light rim outside it, so a picture reads
// on the dark panels and on a bright slot alike.
const Color kRim{0.9f, 0.92f, 0.95f, 0.9f};
constexpr float kEdgeDarken = 0.4f;

// The view: from above the model's right side and a little behind it, the barrel's +Z pointing
// right. Screen x = dot(p, right), y = dot(p, up), depth = dot(p, forward), larger is further.
struct View {
  Vector3 forward, right, up;
};

View PictureView() {
  const Vector3 f = Vector3(-1, -0.5f, 0.22f).normalized();
  const Vector3 r = Vector3(f.z, 0, -f.x).normalized();  // up x forward, left-handed
  const Vector3 u = Vector3::Cross(f, r).normalized();
  return {f, r, u};
}

// Towards the light in view space (x right, y up, z away): from the upper left, in front.
const Vector3 kLight = Vector3(-0.45f, 0.8f, -0.4f).normalized();

struct Corner {
  float x, y, z;  // view space, metres
};
struct Triangle {
  Corner a, b, c;
  Color color;
};

void AddQuadTriangles(const std::array<Vector3, 4>& q, const Matrix4x4& m, const View& v, const Color& color,
                      std::vector<Triangle>& out) {
  Corner c[4];
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = m.MultiplyPoint(q[static_cast<size_t>(i)]);
    c[i] = {Vector3::Dot(p, v.right), Vector3::Dot(p, v.up), Vector3::Dot(p, v.forward)};
  }
  out.push_back({c[0], c[1], c[2], color});
  out.push_back({c[0], c[2], c[3], color});
}

// The unit shapes the renderers use: a cube of side 1, a cylinder along Y of diameter and height 1.
void PartTriangles(const ModelPart& part, const View& v, std::vector<Triangle>& out) {
  const Matrix4x4 m = Matrix4x4::TRS(part.center, part.UnitRotation(), part.UnitScale());
  if (part.form == ModelPart::Form::Box) {
    for (int axis = 0; axis < 3; ++axis)
      for (float s : {-0.5f, 0.5f}) {
        std::array<Vector3, 4> q;
        const int a = (axis + 1) % 3, b = (axis + 2) % 3;
        const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
        for (int i = 0; i < 4; ++i) {
          float p[3];
          p[axis] = s;
          p[a] = corners[i][0];
          p[b] = corners[i][1];
          q[static_cast<size_t>(i)] = {p[0], p[1], p[2]};
        }
        AddQuadTriangles(q, m, v, part.color, out);
      }
    return;
  }
  for (int i = 0; i < kCylinderSides; ++i) {
    const float a0 = 2 * 3.14159265f * static_cast<float>(i) / kCylinderSides;
    const float a1 = 2 * 3.14159265f * static_cast<float>(i + 1) / kCylinderSides;
    const Vector3 d0(std::cos(a0) * 0.5f, 0, std::sin(a0) * 0.5f), d1(std::cos(a1) * 0.5f, 0, std::sin(a1) * 0.5f);
    const Vector3 lo(0, -0.5f, 0), hi(0, 0.5f, 0);
    AddQuadTriangles({d0 + lo, d1 + lo, d1 + hi, d0 + hi}, m, v, part.color, out);
    AddQuadTriangles({lo, lo, d1 + lo, d0 + lo}, m, v, part.color, out);
    AddQuadTriangles({hi, hi, d0 + hi, d1 + hi}, m, v, part.color, out);
  }
}

// A face's colour: lit by its normal (turned towards the viewer), a little brighter facing up,
// and lifted: a picture is lit like a studio shot, so dark metal still shows its faces.
Color Shade(const Triangle& t) {
  const Vector3 e1(t.b.x - t.a.x, t.b.y - t.a.y, t.b.z - t.a.z), e2(t.c.x - t.a.x, t.c.y - t.a.y, t.c.z - t.a.z);
  Vector3 n = Vector3::Cross(e1, e2);
  if (n.sqrMagnitude() < 1e-12f) return t.color;
  n = n.normalized();
  if (n.z > 0) n = n * -1.0f;
  const float light = 0.8f + 0.7f * std::max(0.0f, Vector3::Dot(n, kLight)) + 0.1f * std::max(0.0f, n.y);
  const float lift = 0.06f + 0.1f * std::max(0.0f, Vector3::Dot(n, kLight));
  auto channel = [&](float c) { return std::min(1.0f, c * light + lift); };
  return {channel(t.color.r), channel(t.color.g), channel(t.color.b), 1};
}

// The model drawn into a w x h RGBA image (top row first) at kSamples, its depth beside it.
struct Canvas {
  int w, h;
  std::vector<Color> color;
  std::vector<float> depth;
};

void Rasterize(const Triangle& t, const Color& shade, float scale, float ox, float oy, Canvas& c) {
  auto sx = [&](const Corner& p) { return (p.x - ox) * scale; };
  auto sy = [&](const Corner& p) { return static_cast<float>(c.h) - (p.y - oy) * scale; };
  const float x0 = sx(t.a), y0 = sy(t.a), x1 = sx(t.b), y1 = sy(t.b), x2 = sx(t.c), y2 = sy(t.c);
  const float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
  if (std::fabs(area) < 1e-6f) return;
  const int minX = std::max(0, static_cast<int>(std::floor(std::min({x0, x1, x2}))));
  const int maxX = std::min(c.w - 1, static_cast<int>(std::ceil(std::max({x0, x1, x2}))));
  const int minY = std::max(0, static_cast<int>(std::floor(std::min({y0, y1, y2}))));
  const int maxY = std::min(c.h - 1, static_cast<int>(std::ceil(std::max({y0, y1, y2}))));
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      const float w0 = ((x1 - px) * (y2 - py) - (x2 - px) * (y1 - py)) / area;
      const float w1 = ((x2 - px) * (y0 - py) - (x0 - px) * (y2 - py)) / area;
      const float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      const float z = w0 * t.a.z + w1 * t.b.z + w2 * t.c.z;
      const size_t i = static_cast<size_t>(y * c.w + x);
      if (z >= c.depth[i]) continue;
      c.depth[i] = z;
      c.color[i] = shade;
    }
}

bool Covered(const Canvas& c, int x, int y) {
  return x >= 0 && y >= 0 && x < c.w && y < c.h && c.color[static_cast<size_t>(y * c.w + x)].a > 0;
}

// Lines where one part stands in front of another (a jump in depth) darken, and a dark rim rings
// the whole model: the pictures keep their shapes on light and dark panels alike.
void Ink(Canvas& c, float depthStep) {
  const std::vector<Color> drawn = c.color;
  const int rim = kOutline * kSamples;
  // The rim: the model's cover grown by `rim` samples, across then down (two short passes
  // instead of a disc of tests at every sample).
  std::vector<char> across(drawn.size(), 0), rimMask(drawn.size(), 0);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      for (int d = -rim; d <= rim; ++d)
        if (x + d >= 0 && x + d < c.w && drawn[static_cast<size_t>(y * c.w + x + d)].a > 0) {
          across[static_cast<size_t>(y * c.w + x)] = 1;
          break;
        }
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      for (int d = -rim; d <= rim; ++d)
        if (y + d >= 0 && y + d < c.h && across[static_cast<size_t>((y + d) * c.w + x)]) {
          rimMask[static_cast<size_t>(y * c.w + x)] = 1;
          break;
        }
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const size_t i = static_cast<size_t>(y * c.w + x);
      if (drawn[i].a > 0) {
        const float z = c.depth[i];
        bool edge = false;
        for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}, std::pair{0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          if (!Covered(c, nx, ny) || c.depth[static_cast<size_t>(ny * c.w + nx)] - z > depthStep) edge = true;
        }
        const float k = kEdgeDarken;
        if (edge) c.color[i] = {drawn[i].r * k, drawn[i].g * k, drawn[i].b * k, 1};
        continue;
      }
      const bool near = rimMask[i];
      if (near) c.color[i] = kRim;
    }
}

}  // namespace

bool PictureAtlas::Place(int w, int h, int& x, int& y) {
  if (w > kWidth) return false;
  if (shelfX_ + w > kWidth) {
    shelfY_ += shelfH_;
    shelfX_ = 0;
    shelfH_ = 0;
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w;
  shelfH_ = std::max(shelfH_, h);
  Grow(shelfY_ + shelfH_);
  return true;
}

void PictureAtlas::Grow(int height) {
  if (height <= height_) return;
  pixels_.resize(static_cast<size_t>(kWidth) * static_cast<size_t>(height) * 4, 0);
  height_ = height;
}

void PictureAtlas::Add(const std::vector<std::string>& names, const ModelParts& parts) {
  const View view = PictureView();
  std::vector<Triangle> triangles;
  for (const ModelPart& part : parts) PartTriangles(part, view, triangles);
  if (triangles.empty()) return;
  float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const Triangle& t : triangles)
    for (const Corner& p : {t.a, t.b, t.c}) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  const float spanX = maxX - minX, spanY = maxY - minY;
  if (spanX <= 1e-5f || spanY <= 1e-5f) return;
  // The cell takes the model's proportions (in steps of a quarter of its height, up to four
  // heights), so a long gun fills a long slot.
  const float ratio = std::clamp(spanX / spanY, 1.0f, 4.0f);
  const int step = kCellHeight / 4;
  const int cellW = std::min(kCellHeight * 4, static_cast<int>(std::ceil(ratio * 4)) * step), cellH = kCellHeight;
  int cellX = 0, cellY = 0;
  if (!Place(cellW, cellH, cellX, cellY)) return;

  Canvas c{cellW * kSamples, cellH * kSamples, {}, {}};
  c.color.assign(static_cast<size_t>(c.w * c.h), Color(0, 0, 0, 0));
  c.depth.assign(static_cast<size_t>(c.w * c.h), std::numeric_limits<float>::max());
  const float usableW = static_cast<float>(c.w) * (1 - 2 * kPadding), usableH = static_cast<float>(c.h) * (1 - 2 * kPadding);
  const float scale = std::min(usableW / spanX, usableH / spanY);  // pixels a metre
  const float ox = minX - (static_cast<float>(c.w) / scale - spanX) * 0.5f;
  const float oy = minY - (static_cast<float>(c.h) / scale - spanY) * 0.5f;
  for (const Triangle& t : triangles) Rasterize(t, Shade(t), scale, ox, oy, c);
  Ink(c, std::max(spanX, spanY) * 0.02f);

  // Down to the cell's size, each pixel the mean of its samples (colour weighted by cover).
  size_t covered = 0;
  for (int y = 0; y < cellH; ++y)
    for (int x = 0; x < cellW; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const Color& s = c.color[static_cast<size_t>((y * kSamples + sy) * c.w + x * kSamples + sx)];
          r += s.r * s.a;
          g += s.g * s.a;
          b += s.b * s.a;
          a += s.a;
        }
      if (a > 0) ++covered;
      const float n = static_cast<float>(kSamples * kSamples);
      const int row = cellY + (cellH - 1 - y);  // the atlas keeps its bottom row first
      unsigned char* px = &pixels_[(static_cast<size_t>(row) * kWidth + static_cast<size_t>(cellX + x)) * 4];
      auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      px[0] = byte(a > 0 ? r / a : 0);
      px[1] = byte(a > 0 ? g / a : 0);
      px[2] = byte(a > 0 ? b / a : 0);
      px[3] = byte(a / n);
    }
  placed_.push_back({cellX, cellY, cellW, cellH, static_cast<float>(covered) / static_cast<float>(cellW * cellH)});
  for (const std::string& name : names) byName_.emplace(name, placed_.size() - 1);
}

bool PictureAtlas::Find(const std::string& name, PictureCell& cell) const {
  const auto it = byName_.find(name);
  if (it == byName_.end() || height_ <= 0) return false;
  const Placed& p = placed_[it->second];
  const float w = static_cast<float>(kWidth), h = static_cast<float>(height_);
  cell = {static_cast<float>(p.x) / w, static_cast<float>(p.y) / h, static_cast<float>(p.x + p.w) / w,
          static_cast<float>(p.y + p.h) / h, static_cast<float>(p.w) / static_cast<float>(p.h)};
  return true;
}

float PictureAtlas::Coverage(const std::string& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? 0 : placed_[it->second].coverage;
}

}  // namespace gv
