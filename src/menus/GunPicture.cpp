#include "menus/GunPicture.hpp"

#include <algorithm>

#include "platform/core/Core.hpp"
#include "platform/ui/UI.hpp"

namespace gv {
namespace {

// The metal light grey, the furniture its own colour brightened, so both read on a dark panel.
Color PictureColor(const Color& c) {
  if (c.r == GunModel::kMetal.r && c.g == GunModel::kMetal.g && c.b == GunModel::kMetal.b) return {0.8f, 0.82f, 0.85f, 1};
  return {std::min(1.0f, c.r * 1.7f), std::min(1.0f, c.g * 1.7f), std::min(1.0f, c.b * 1.7f), 1};
}

}  // namespace

GameObject* GunPicture::Build(const std::string& name, Transform* parent, const std::vector<GunModel::Part>& parts,
                              float parentAspect) {
  GameObject* root = UI::CreateObject(name, parent, true);
  RectTransform* rootRect = RectTransform::Require(root);
  rootRect->SetAnchors({0, 0}, {1, 1});
  rootRect->SetSizeDelta({0, 0});
  rootRect->SetAnchoredPosition({0, 0});
  if (parts.empty()) return root;
  // Side view: the barrel's axis (z) across, up (y) up.
  float minZ = 1e9f, maxZ = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const GunModel::Part& p : parts) {
    minZ = std::min(minZ, p.center.z - p.size.z * 0.5f);
    maxZ = std::max(maxZ, p.center.z + p.size.z * 0.5f);
    minY = std::min(minY, p.center.y - p.size.y * 0.5f);
    maxY = std::max(maxY, p.center.y + p.size.y * 0.5f);
  }
  const float length = std::max(maxZ - minZ, 0.01f), height = std::max(maxY - minY, 0.01f);
  // The share of the parent's width and height the gun takes, at its own proportions, 90% at most.
  const float aspect = std::max(parentAspect, 0.01f);
  float across = 0.9f, up = 0.9f * (height / length) * aspect;
  if (up > 0.9f) {
    across *= 0.9f / up;
    up = 0.9f;
  }
  for (const GunModel::Part& p : parts) {
    GameObject* o = UI::CreateObject(Cat(name, "_", p.name), root->transform(), true);
    auto* image = o->AddComponent<Image>();
    image->sprite = "GunPart";
    image->color = PictureColor(p.color);
    image->raycastTarget = false;
    RectTransform* rect = RectTransform::Require(o);
    const float x0 = (p.center.z - p.size.z * 0.5f - minZ) / length, x1 = (p.center.z + p.size.z * 0.5f - minZ) / length;
    const float y0 = (p.center.y - p.size.y * 0.5f - minY) / height, y1 = (p.center.y + p.size.y * 0.5f - minY) / height;
    const float left = 0.5f - across * 0.5f, bottom = 0.5f - up * 0.5f;
    rect->SetAnchors({left + x0 * across, bottom + y0 * up}, {left + x1 * across, bottom + y1 * up});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
  return root;
}

}  // namespace gv
