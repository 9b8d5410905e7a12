/*
 * Hangs a subtitle bar, laid out in code, under the gameplay canvas, and creates a separate
 * palette object that gets hold of HUD parts already on screen. Both components point at the same
 * accessibility data in GameContent and do not copy it. The HUD must be built before this runs,
 * because its parts are looked up by name in the index; a part that is not found is left out
 * without a log line.
 */
#include "level/ComfortHudBuilder.hpp"

#include "level/GameContent.hpp"
#include "level/GameplayHandler.hpp"
#include "level/HudPalette.hpp"
#include "level/SubtitleBar.hpp"
#include "platform/core/Core.hpp"
#include "platform/core/ObjectIndex.hpp"
#include "platform/ui/UI.hpp"
#include "platform/ui/UiLayout.hpp"

namespace gv {
namespace {

// The bar's place on the 1920 x 1080 reference screen: low in the middle, clear of the HUD's
// buttons in the corners.
constexpr float kBarX = 590, kBarY = 40, kBarWidth = 820, kBarHeight = 80;  // reference units

UiNode SubtitleNodes() {
  UiNode box;
  box.name = "SubtitleBox";
  box.kind = UiNode::Kind::Image;
  box.x = kBarX;
  box.y = kBarY;
  box.width = kBarWidth;
  box.height = kBarHeight;
  box.color = Color(0, 0, 0, 0.7f);
  box.raycastTarget = false;
  UiNode text;
  text.name = "SubtitleText";
  text.kind = UiNode::Kind::Text;
  text.width = kBarWidth;
  text.height = kBarHeight;
  text.fontSize = 34;
  text.raycastTarget = false;
  // The text node is copied here, and the box is copied into the holder below, so each must be
  // filled in before it is pushed.
  box.children.push_back(text);
  UiNode holder;
  holder.name = "Subtitles";
  holder.stretch = true;
  holder.children.push_back(box);
  return holder;
}

// The marker's root is compared by name itself before the search through the layout; a name found
// nowhere gives the fallback.
Color LayoutColour(const char* name, const Color& fallback) {
  const UiNode& marker = GameContent::layouts().enemyMarker;
  const UiNode* node = marker.name == name ? &marker : UiLayout::Find(marker, name);
  return node ? node->color : fallback;
}

void BuildSubtitleBar(const ObjectIndex& ui) {
  GameObject* canvas = ui.Get("GameplayCanvas");
  if (!canvas) return;
  GameObject* holder = UiLayout::Build(SubtitleNodes(), canvas->transform());
  // Indexes the new holder, because `ui` was made before these nodes existed.
  const ObjectIndex parts(holder);
  auto* bar = holder->AddComponent<SubtitleBar>();
  bar->box = parts.Get("SubtitleBox");
  bar->line = parts.Component<Text>("SubtitleText");
  if (bar->line) bar->line->alignment = TextAnchor::MiddleCenter;
  bar->lines = &GameContent::accessibility();
}

void BuildPalette(GameplayHandler& h, const ObjectIndex& ui) {
  auto* palette = GameObject::Create("HudPalette")->AddComponent<HudPalette>();
  palette->palettes = &GameContent::accessibility();
  // A missing leg is skipped, so the list can be shorter than four and a position in it does not
  // tell the direction.
  for (const char* leg : {"LegUp", "LegDown", "LegLeft", "LegRight"})
    if (auto* image = ui.Component<Image>(leg)) palette->crosshairLegs.emplace_back(image);
  if (GameObject* markers = ui.Get("EnemyIndicators")) palette->markers = markers->transform();
  palette->handler = &h;
  palette->markerColour = LayoutColour("EnemyIndicator", Color::white);
  palette->enemyHealthColour = LayoutColour("EnemyHealthFront", Color::white);
}

}  // namespace

void ComfortHudBuilder::Build(GameplayHandler& h, const ObjectIndex& ui) {
  BuildSubtitleBar(ui);
  BuildPalette(h, ui);
}

}  // namespace gv
