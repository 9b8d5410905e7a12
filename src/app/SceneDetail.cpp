#include "app/SceneDetail.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "level/content/BoxDef.hpp"

namespace gv {
namespace {

uint32_t Hash(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

bool Starts(const std::string& name, const char* prefix) { return name.rfind(prefix, 0) == 0; }

Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The paints of the favela's houses and of the freight yard's containers.
const Color kHousePaints[] = {{0.8f, 0.48f, 0.36f, 1}, {0.86f, 0.72f, 0.45f, 1}, {0.56f, 0.67f, 0.76f, 1},
                              {0.86f, 0.62f, 0.6f, 1},  {0.63f, 0.74f, 0.58f, 1}, {0.86f, 0.84f, 0.78f, 1}};
const Color kContainerPaints[] = {{0.64f, 0.2f, 0.16f, 1}, {0.2f, 0.36f, 0.56f, 1}, {0.26f, 0.46f, 0.3f, 1},
                                  {0.82f, 0.47f, 0.16f, 1}, {0.74f, 0.74f, 0.71f, 1}};
const Color kWindow{0.16f, 0.17f, 0.19f, 1};
const Color kDoor{0.38f, 0.25f, 0.15f, 1};
const Color kBurlap{0.62f, 0.55f, 0.4f, 1};

constexpr float kProud = 0.04f;        // metres a face's detail stands out of it, clear of its plane
constexpr float kFloor = 3.0f;         // metres a storey
constexpr float kContainerHigh = 2.6f; // metres
constexpr float kBagLength = 0.5f, kBagHeight = 0.3f;  // metres

// What lies on the ground or a roof never shows its underside.
constexpr int kNoBottom = MeshShapes::kAllFaces & ~MeshShapes::FaceBit(1, false);

// Places parts in the box's own frame: metres from its centre, along its own axes.
struct Frame {
  Matrix4x4 toWorld;  // position and turn, no scale
  Vector3 size;       // metres
  std::vector<SceneBox>* out;

  void Part(const Vector3& centre, const Vector3& extent, const Color& color, SurfaceLook look,
            int faces = MeshShapes::kAllFaces) const {
    out->push_back({toWorld * Matrix4x4::TRS(centre, Quaternion::identity, extent), color, look, faces});
  }
  Vector3 Normal(const Vector3& local) const { return toWorld.MultiplyVector(local).normalized(); }
  Vector3 Centre() const { return toWorld.MultiplyPoint3x4(Vector3::zero); }
};

// A vertical face of the box: its outward axis (0 x, 2 z) and side, and the face's width.
struct Face {
  int axis;
  float side;
};
constexpr Face kFaces[] = {{0, 1}, {0, -1}, {2, 1}, {2, -1}};
// A panel on a face shows only its front: its edges are a few centimetres deep.
int Front(const Face& face) { return MeshShapes::FaceBit(face.axis, face.side > 0); }

float Along(const Vector3& v, int axis) { return axis == 0 ? v.x : v.z; }

// The faces that can be seen from the play space: all but the one turned away from the corridor.
bool SeenFromCorridor(const Frame& f, const Face& face) {
  Vector3 n;
  (face.axis == 0 ? n.x : n.z) = face.side;
  const Vector3 world = f.Normal(n);
  const float towardCorridor = f.Centre().x > 0 ? -1.0f : 1.0f;
  return world.x * towardCorridor > -0.5f;
}

// A point on a face: `across` metres along the face from its middle, `up` from the box's centre,
// standing `proud` out of it.
Vector3 OnFace(const Frame& f, const Face& face, float across, float up, float proud) {
  const float out = face.side * (Along(f.size, face.axis) * 0.5f + proud * 0.5f);
  return face.axis == 0 ? Vector3(out, up, across) : Vector3(across, up, out);
}

Vector3 FaceExtent(const Face& face, float width, float height, float depth) {
  return face.axis == 0 ? Vector3(depth, height, width) : Vector3(width, height, depth);
}

float FaceWidth(const Frame& f, const Face& face) { return face.axis == 0 ? f.size.z : f.size.x; }

void Windows(const Frame& f, uint32_t h, bool ribbon) {
  const int floors = std::clamp(static_cast<int>((f.size.y - 1.0f) / kFloor), 1, 4);
  for (const Face& face : kFaces) {
    if (!SeenFromCorridor(f, face)) continue;
    const float width = FaceWidth(f, face);
    const int columns = std::clamp(static_cast<int>(width / 4.0f), 1, 3);
    for (int floor = 0; floor < floors; ++floor) {
      const float up = -f.size.y * 0.5f + 1.7f + kFloor * static_cast<float>(floor);
      if (up + 0.8f > f.size.y * 0.5f) break;
      if (ribbon) {
        f.Part(OnFace(f, face, 0, up, kProud), FaceExtent(face, width * 0.8f, 0.9f, kProud), kWindow,
               SurfaceLook::Metal, Front(face));
        continue;
      }
      for (int c = 0; c < columns; ++c) {
        // A window in a few stays shuttered: the rows are not all alike.
        const bool shut = ((h >> ((floor * 3 + c) % 29)) & 7u) == 0;
        const float across = width * ((static_cast<float>(c) + 1) / static_cast<float>(columns + 1) - 0.5f);
        f.Part(OnFace(f, face, across, up, kProud), FaceExtent(face, 1.1f, 1.3f, kProud), shut ? kDoor : kWindow,
               SurfaceLook::Plain, Front(face));
      }
    }
  }
}

// A door at the foot of the first face seen from the corridor.
void Door(const Frame& f, float width, float height, const Color& color, SurfaceLook look) {
  for (const Face& face : kFaces) {
    if (!SeenFromCorridor(f, face)) continue;
    const float w = std::min(width, FaceWidth(f, face) * 0.7f), hi = std::min(height, f.size.y * 0.8f);
    f.Part(OnFace(f, face, 0, -f.size.y * 0.5f + hi * 0.5f, kProud * 1.5f), FaceExtent(face, w, hi, kProud * 1.5f),
           color, look, Front(face));
    return;
  }
}

// A low wall round the roof's edge.
void Parapet(const Frame& f, const Color& color) {
  const float top = f.size.y * 0.5f + 0.3f, t = 0.25f;
  f.Part({0, top, f.size.z * 0.5f - t * 0.5f}, {f.size.x, 0.6f, t}, color, SurfaceLook::Concrete, kNoBottom);
  f.Part({0, top, -f.size.z * 0.5f + t * 0.5f}, {f.size.x, 0.6f, t}, color, SurfaceLook::Concrete, kNoBottom);
  f.Part({f.size.x * 0.5f - t * 0.5f, top, 0}, {t, 0.6f, f.size.z - 2 * t}, color, SurfaceLook::Concrete, kNoBottom);
  f.Part({-f.size.x * 0.5f + t * 0.5f, top, 0}, {t, 0.6f, f.size.z - 2 * t}, color, SurfaceLook::Concrete, kNoBottom);
}

void House(const Frame& f, SceneBox& body, uint32_t h, bool painted) {
  if (painted) body.color = kHousePaints[h % std::size(kHousePaints)];
  Windows(f, h, false);
  Door(f, 1.2f, 2.2f, kDoor, SurfaceLook::Plain);
  Parapet(f, Shade(body.color, 0.88f));
  // Some roofs carry a water tank.
  if (h % 3 == 0)
    f.Part({f.size.x * 0.2f, f.size.y * 0.5f + 0.7f, -f.size.z * 0.2f}, {1.4f, 1.4f, 1.4f},
           Shade(body.color, 0.7f), SurfaceLook::Metal, kNoBottom);
}

void Hangar(const Frame& f, const SceneBox& body) {
  Windows(f, 0, true);
  Door(f, FaceWidth(f, kFaces[0]) * 0.6f, f.size.y * 0.7f, Shade(body.color, 0.62f), SurfaceLook::Metal);
  // The ridge along the longer side.
  const bool alongZ = f.size.z >= f.size.x;
  f.Part({0, f.size.y * 0.5f + 0.4f, 0}, alongZ ? Vector3(f.size.x * 0.5f, 0.8f, f.size.z) : Vector3(f.size.x, 0.8f, f.size.z * 0.5f),
         Shade(body.color, 0.85f), SurfaceLook::Metal);
}

// Containers stacked: every other one covers the stack in its own paint, a dark seam between.
void Containers(const Frame& f, SceneBox& body, uint32_t h) {
  const int layers = std::max(1, static_cast<int>(std::round(f.size.y / kContainerHigh)));
  const float high = f.size.y / static_cast<float>(layers);
  body.color = kContainerPaints[h % std::size(kContainerPaints)];
  for (int i = 0; i < layers; ++i) {
    const float up = -f.size.y * 0.5f + high * (static_cast<float>(i) + 0.5f);
    if (i % 2 == 1) {
      const Color paint = kContainerPaints[(h / 7 + static_cast<uint32_t>(i)) % std::size(kContainerPaints)];
      f.Part({0, up, 0}, {f.size.x + kProud, high - 0.08f, f.size.z + kProud}, paint, SurfaceLook::Metal, kNoBottom);
    }
    if (i > 0)
      f.Part({0, up - high * 0.5f, 0}, {f.size.x + kProud * 0.5f, 0.08f, f.size.z + kProud * 0.5f}, kWindow,
             SurfaceLook::Plain);
  }
}

// Rows of sandbags laid in bond over a low wall; the wall shows dark in the joints.
void Sandbags(const Frame& f, SceneBox& body, uint32_t h) {
  body.color = Shade(kBurlap, 0.55f);
  const int rows = std::max(1, static_cast<int>(f.size.y / kBagHeight));
  const float high = f.size.y / static_cast<float>(rows);
  const int bags = std::max(1, static_cast<int>(f.size.x / kBagLength));
  const float length = f.size.x / static_cast<float>(bags);
  for (int r = 0; r < rows; ++r) {
    // In bond: every other row starts with half a bag.
    std::vector<float> joints{-f.size.x * 0.5f};
    for (int b = 1; b <= bags; ++b) joints.push_back(-f.size.x * 0.5f + length * (static_cast<float>(b) - (r % 2 ? 0.5f : 0)));
    if (r % 2) joints.push_back(f.size.x * 0.5f);
    for (size_t b = 0; b + 1 < joints.size(); ++b) {
      const float x0 = joints[b], x1 = joints[b + 1];
      const float k = 0.9f + 0.1f * static_cast<float>((h >> ((r * 5 + static_cast<int>(b)) % 27)) & 3u) / 3.0f;
      // The top row rises a little over the wall, so its dark top never shows.
      f.Part({(x0 + x1) * 0.5f, -f.size.y * 0.5f + high * (static_cast<float>(r) + 0.5f) + 0.02f, 0},
             {x1 - x0 - 0.04f, high - 0.03f, f.size.z + kProud}, Shade(kBurlap, k), SurfaceLook::Sand, kNoBottom);
    }
  }
}

// A tall wall: a coping slab along its top and a post at each end.
void Slab(const Frame& f, const SceneBox& body) {
  const Color edge = Shade(body.color, 0.8f);
  f.Part({0, f.size.y * 0.5f + 0.06f, 0}, {f.size.x + 0.1f, 0.12f, f.size.z + 0.1f}, edge, body.look);
  for (float side : {-1.0f, 1.0f})
    f.Part({side * (f.size.x * 0.5f - 0.07f), 0, 0}, {0.14f, f.size.y, f.size.z + 2 * kProud}, edge, body.look);
}

// A crate's lid, standing a little proud of its sides.
void Crate(const Frame& f, const SceneBox& body) {
  f.Part({0, f.size.y * 0.5f - 0.05f, 0}, {f.size.x + kProud, 0.1f, f.size.z + kProud}, Shade(body.color, 0.75f),
         body.look, kNoBottom);
}

}  // namespace

void SceneDetail::Add(const BoxDef& box, SceneBox& body, std::vector<SceneBox>& out) {
  const Vector3& s = box.size;
  if (s.x <= 0 || s.y <= 0 || s.z <= 0) return;
  const Frame f{body.model * Matrix4x4::TRS(Vector3::zero, Quaternion::identity, {1 / s.x, 1 / s.y, 1 / s.z}), s,
                &out};
  const uint32_t h = Hash(box.name);
  const std::string& name = box.name;
  if (Starts(name, "Mud house")) {
    House(f, body, h, false);
  } else if (Starts(name, "House")) {
    House(f, body, h, true);
  } else if (Starts(name, "Hangar")) {
    Hangar(f, body);
  } else if (Starts(name, "Container stack")) {
    Containers(f, body, h);
  } else if (Starts(name, "Cover wall")) {
    if (s.y < 1.5f) {
      Sandbags(f, body, h);
    } else {
      Slab(f, body);
    }
  } else if (Starts(name, "Crate")) {
    Crate(f, body);
  }
}

}  // namespace gv
