#pragma once

#include <functional>

namespace gv {

class EnemyRandomizer;
class Transform;

// What a level object copies for every enemy it generates: a builder that makes one enemy, inactive,
// under `parent`, and gives its root's randomiser. Building inactive means the copy wakes only
// when its stop lets it in, after the stop has filled in its flags and markers.
using EnemyTemplate = std::function<EnemyRandomizer*(Transform* parent)>;

// The enemy of the game until the enemy soldiers exist: a root "Enemy" (tag "Enemy") with the
// randomiser stand-in and a child "EnemyAI" with the controller stand-in.
EnemyRandomizer* CreateStandInEnemy(Transform* parent);

}  // namespace gv
