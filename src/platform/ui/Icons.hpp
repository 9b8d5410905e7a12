#pragma once

#include <map>
#include <string>
#include <vector>

namespace gv {

// The icon set the UI draws from: icon names with their code points in the icon font, and the
// sprite names that mean one of them (an image whose sprite is "CashIcon" shows the cash icon).
// What content/ui/icons.json holds, exactly as its loader reads it.
struct IconSetDef {
  std::map<std::string, unsigned> icons;         // name -> code point of the icon font
  std::map<std::string, std::string> sprites;    // sprite name -> icon name
};

// The process's icon set, like the Sprites registry: content installs it, graphics name icons
// from it, the renderer bakes its code points. Names are looked up as they stand.
class Icons {
 public:
  static void Install(IconSetDef set);
  static const IconSetDef& installed();
  // The code point of an icon; 0 for a name the set does not hold (or an empty one).
  static unsigned CodepointOf(const std::string& icon);
  // The icon a sprite name means; empty when it means none.
  static std::string IconOfSprite(const std::string& sprite);
  // Every code point of the set, ascending, each once.
  static std::vector<unsigned> Codepoints();
  // Counts the installs, so a renderer knows when to bake again.
  static int generation();
};

}  // namespace gv
