/*
 * Creates an image object that fills its parent and keeps its sprite's proportions.
 */
#include "menus/GunPicture.hpp"

#include "platform/core/Core.hpp"
#include "platform/ui/UI.hpp"

namespace gv {

GameObject* GunPicture::Build(const std::string& name, Transform* parent, const std::string& sprite) {
  GameObject* root = UI::CreateObject(name, parent, true);
  RectTransform* rect = RectTransform::Require(root);
  // Anchors on opposite corners with a zero size delta make the rect follow the parent's size.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  rect->SetAnchoredPosition({0, 0});
  auto* image = root->AddComponent<Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return root;
}

}  // namespace gv
