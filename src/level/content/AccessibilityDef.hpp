#pragma once

#include <string>
#include <vector>

#include "platform/math/Color.hpp"

namespace gv {

// The line a subtitle shows while a voice clip plays: whose voice and what it says.
struct SubtitleDef {
  std::string clip;
  std::string speaker;  // "Enemy", "Instructor", ...
  std::string text;
};

// One colour-blind-safe palette of the HUD: the crosshair's legs, the enemy markers and their
// health bars, and the soldier's health bar in its three bands (above 40 %, above 20 %, below).
struct HudPaletteDef {
  std::string name;
  Color crosshair, marker, enemyHealth, healthHigh, healthMid, healthLow;
};

// content/ui/accessibility.json.
struct AccessibilityDef {
  float subtitleSeconds = 2.5f;  // how long a line stays after its clip starts
  std::vector<SubtitleDef> subtitles;
  std::vector<HudPaletteDef> palettes;  // the stored ColourPalette 1..3 picks entry 0..2

  const SubtitleDef* SubtitleOf(const std::string& clip) const;
};

}  // namespace gv
