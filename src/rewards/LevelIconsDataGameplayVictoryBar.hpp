#pragma once

#include <string>
#include <vector>

namespace gv {

// One mission's look on the result screen's progress bar: its name, shown over the last icon, and
// one icon sprite per level of the mission (names of the sprite registry), first level first.
struct LevelIconsDataGameplayVictoryBar {
  std::string Name;
  std::vector<std::string> levelIcons;
};

}  // namespace gv
