#pragma once

#include <string>
#include <vector>

namespace gv {

// The soldier's own voice, synthesised and added to the clip library: the grunts of a hit and
// the cry of his death. Lower and shorter than the enemies' voices, so a player tells his own
// soldier's pain from the enemies' in the noise of a fight.
struct SoldierClips {
  // The hit grunts; the last one of the list is never picked (see CharacterActions::PlayHitSound),
  // so it is the longest, kept for a later use.
  static constexpr const char* kHit1 = "soldier_hit_1";
  static constexpr const char* kHit2 = "soldier_hit_2";
  static constexpr const char* kHit3 = "soldier_hit_3";
  static constexpr const char* kDeath = "soldier_death";

  static std::vector<std::string> HitNames();  // kHit1, kHit2, kHit3
  // Makes and registers the four clips unless the library has them already. Deterministic.
  static void Register();
};

}  // namespace gv
