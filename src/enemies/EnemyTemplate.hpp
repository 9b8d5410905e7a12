#pragma once

#include <functional>

namespace gv {

class EnemyRandomizer;
class Transform;

// What a level object copies for every enemy it generates: a builder that makes one enemy, inactive,
// under `parent`, and gives its root's randomiser. Building inactive means the copy wakes only
// when its stop lets it in, after the stop has filled in its flags and markers.
using EnemyTemplate = std::function<EnemyRandomizer*(Transform* parent)>;

// A bare enemy for tests of the level flow: a root "Enemy" (tag "Enemy") with the randomiser and a
// child "EnemyAI" with the controller and the health, without body, weapon or agent.
EnemyRandomizer* CreateStandInEnemy(Transform* parent);

}  // namespace gv
