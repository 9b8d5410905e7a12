#pragma once

#include <vector>

#include "level/content/AccessibilityDef.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"
#include "platform/math/Color.hpp"

namespace gv {

class CharacterActions;
class GameplayHandler;
class Image;
class Transform;

// Colours the HUD by the stored ColourPalette: 0 leaves the game's own colours, 1..3 the
// colour-blind-safe palettes of content/ui/accessibility.json for the crosshair's legs, every
// enemy marker and its health bar, and the soldier's health bar in its three bands. A change made
// in the pause panel's settings shows at once; markers made later take the palette as they come.
class HudPalette : public Behaviour {
 public:
  std::vector<Handle<Image>> crosshairLegs;
  Handle<Transform> markers;  // EnemyIndicators: one marker a child
  Handle<GameplayHandler> handler;  // its soldier and health bar, found once the level has them
  const AccessibilityDef* palettes = nullptr;
  Color markerColour, enemyHealthColour;  // the game's own, from the marker's layout

  // The palette in use: null for the game's own colours.
  static const HudPaletteDef* Of(const AccessibilityDef& palettes, int storedPalette);

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Apply(const HudPaletteDef* palette);
  void ColourMarkers(const HudPaletteDef* palette) const;
  void ColourHealthBar();
  CharacterActions* Soldier();
  int applied_ = -1;
  Handle<CharacterActions> soldier_;  // whose own bands are kept below
  std::vector<Color> legColours_;
  Color high_, mid_, low_;  // the soldier's own bands
};

}  // namespace gv
