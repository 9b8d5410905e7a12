#pragma once

#include <string>
#include <vector>

#include "platform/math/Math.hpp"

namespace gv {

// The practice target of the tutorial range (content/gameplay.json, "DummyTarget"): every
// authored opponent of the tutorial level is made from it.
struct DummyTargetDef {
  float Health = 60;
  float MaxHealth = 60;
  float DamageToGetFromBullet = 10;   // a visible round's contact
  float DamageToGetFromGrenade = 20;  // a weapon hit, a blast
  std::vector<std::string> HitSounds;  // clip names; the last one of two or more is never picked
  Vector3 size{0.8f, 1.8f, 0.15f};     // metres: the board, standing on the target's base
  Color color{0.85f, 0.55f, 0.25f, 1};
  float popUpSeconds = 0.4f;  // rising from tipped back; played backwards to fold away
};

}  // namespace gv
