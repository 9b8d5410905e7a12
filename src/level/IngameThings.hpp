#pragma once

namespace gv {

// Who speaks a story line: the soldier, his general or the enemy leader. Content names the members
// as written here.
enum class IngameThings { Player = 0, General = 1, Enemy = 2 };

inline const char* NameOf(IngameThings speaker) {
  switch (speaker) {
    case IngameThings::Player: return "Player";
    case IngameThings::General: return "General";
    case IngameThings::Enemy: return "Enemy";
  }
  return "Player";
}

}  // namespace gv
