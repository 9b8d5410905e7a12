#pragma once

#include "player/content/LastCutSceneType.hpp"

namespace gv {

// What each kind of final cut scene shows and how long it plays before the reward screen.
struct FinalCutSceneKind {
  bool openPanel = false;    // OpenLastCutscenePanel is shown
  bool endingPanel = false;  // EndingCutScenePanel is shown (it types the ending line)
  const char* buttonText = "";
  const char* typeString = "";  // analytics and ad placement name
  float seconds = 0;            // game time from the action to the reward screen
};

// The kind's row, or null for None and any value outside 1..7 (no panel, no reward).
const FinalCutSceneKind* FinalCutSceneOf(LastCutSceneType type);

}  // namespace gv
