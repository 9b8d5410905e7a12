#pragma once

namespace gv {

class GameplayHandler;
class ObjectIndex;

// The level screen's accessibility parts: the subtitle bar (at the bottom centre, over the HUD)
// and the HUD's colour-blind palette, from content/ui/accessibility.json.
struct ComfortHudBuilder {
  static void Build(GameplayHandler& h, const ObjectIndex& ui);
};

}  // namespace gv
