/*
 * Builds a level's icon view from a layout template, remembers the child views it finds there, and
 * later writes a name and sprite into them.
 */
#include "rewards/GameplayVictoryBarLevelDetail.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {

GameplayVictoryBarLevelDetail* GameplayVictoryBarLevelDetail::Build(const UiNode& templ, Transform* parent) {
  // The template is copied so that it can be switched active here without changing the caller's
  // node.
  UiNode shown = templ;
  shown.active = true;
  GameObject* view = UiLayout::Build(shown, parent);
  auto* detail = view->AddComponent<GameplayVictoryBarLevelDetail>();
  for (Transform* child : view->transform()->children()) {
    // Once a view is found, later children no longer replace it.
    if (!detail->Name)
      if (Text* name = child->GetComponent<Text>()) detail->Name = name;
    if (!detail->Icon)
      if (Image* icon = child->GetComponent<Image>()) detail->Icon = icon;
  }
  return detail;
}

void GameplayVictoryBarLevelDetail::UpdateNameAndIcon(const std::string& name, const std::string& sprite) {
  if (Name) Name->text = name;
  UpdateIcon(sprite);
}

void GameplayVictoryBarLevelDetail::UpdateIcon(const std::string& sprite) {
  if (Icon) Icon->sprite = sprite;
}

}  // namespace gv
