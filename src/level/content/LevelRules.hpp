#pragma once

#include "level/content/LevelDef.hpp"
#include "platform/content/ContentContext.hpp"

namespace gv {

// The rules a level must keep beyond the types of its fields, each a fault the game would
// otherwise meet in play: a stop that can never be cleared, a patrol with nowhere to go, a
// route whose stops are not the cover points. Reports every broken rule into `context`.
struct LevelRules {
  // How far a route stop may lie from its cover point and still be the same place.
  static constexpr float kStopTolerance = 0.05f;  // metres

  static void Check(const LevelDef& level, ContentContext& context);
};

}  // namespace gv
