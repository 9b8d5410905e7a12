#include "level/HudPalette.hpp"

#include "level/GameplayHandler.hpp"

#include "platform/core/Core.hpp"
#include "platform/ui/UI.hpp"
#include "player/CharacterActions.hpp"
#include "progress/ComfortRules.hpp"
#include "progress/DataSaver.hpp"

namespace gv {
namespace {

// The palette's colour with the alpha the object is drawn at.
Color WithAlpha(const Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

void Tint(Image* image, const Color& c) {
  if (image) image->color = WithAlpha(c, image->color.a);
}

}  // namespace

const HudPaletteDef* HudPalette::Of(const AccessibilityDef& palettes, int storedPalette) {
  const int p = ComfortRules::Palette(storedPalette);
  if (p == 0 || static_cast<size_t>(p) > palettes.palettes.size()) return nullptr;
  return &palettes.palettes[static_cast<size_t>(p - 1)];
}

void HudPalette::Start() {
  for (const Handle<Image>& leg : crosshairLegs) legColours_.push_back(leg ? leg->color : Color::white);
}

// The soldier arrives with the environment's scene: his own band colours are kept when first seen.
CharacterActions* HudPalette::Soldier() {
  CharacterActions* s = handler ? handler->characterActions.get() : nullptr;
  if (s && s != soldier_.get()) {
    soldier_ = s;
    high_ = s->highHealthColor;
    mid_ = s->midHealthColor;
    low_ = s->lowHealthColor;
    applied_ = -1;  // and he takes the palette
  }
  return s;
}

void HudPalette::LateUpdate() {
  const int stored = ComfortRules::Palette(DataSaver::ColourPalette);
  const HudPaletteDef* palette = palettes ? Of(*palettes, stored) : nullptr;
  Soldier();
  if (stored != applied_) {
    Apply(palette);
    applied_ = stored;
  }
  ColourMarkers(palette);
  // The soldier's own fades (at the start, after a hit) would end on the game's colours or pass
  // through them: under a palette the bar shows its band's colour every frame.
  if (palette) ColourHealthBar();
}

void HudPalette::ColourHealthBar() {
  CharacterActions* s = soldier_.get();
  Image* bar = handler ? handler->HealthBar.get() : nullptr;
  if (!s || !bar) return;
  const float f = bar->fillAmount();
  const Color& band = f <= 0.2f ? s->lowHealthColor : f <= 0.4f ? s->midHealthColor : s->highHealthColor;
  bar->color = WithAlpha(band, bar->color.a);
}

void HudPalette::Apply(const HudPaletteDef* palette) {
  for (size_t i = 0; i < crosshairLegs.size(); ++i)
    if (Image* leg = crosshairLegs[i].get())
      leg->color = palette ? WithAlpha(palette->crosshair, legColours_[i].a) : legColours_[i];
  if (CharacterActions* s = soldier_.get()) {
    s->highHealthColor = palette ? WithAlpha(palette->healthHigh, high_.a) : high_;
    s->midHealthColor = palette ? WithAlpha(palette->healthMid, mid_.a) : mid_;
    s->lowHealthColor = palette ? WithAlpha(palette->healthLow, low_.a) : low_;
    // The bar takes its band's colour now, as a hit would give it.
    ColourHealthBar();
  }
}

void HudPalette::ColourMarkers(const HudPaletteDef* palette) const {
  Transform* parent = markers.get();
  if (!parent) return;
  for (Transform* marker : parent->children()) {
    Tint(marker->gameObject()->GetComponent<Image>(), palette ? palette->marker : markerColour);
    if (Transform* bar = marker->Find("EnemyHealthFront"))
      Tint(bar->gameObject()->GetComponent<Image>(), palette ? palette->enemyHealth : enemyHealthColour);
  }
}

}  // namespace gv
