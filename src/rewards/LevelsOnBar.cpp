#include "rewards/LevelsOnBar.hpp"

#include "platform/core/Log.hpp"

namespace gv {

void LevelsOnBar::EnableLevelsBar() {
  Log::Once("LevelsOnBar.EnableLevelsBar", "LevelsOnBar.EnableLevelsBar: the level progress bar is not built yet");
}

}  // namespace gv
