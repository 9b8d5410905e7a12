#pragma once

namespace gv {

struct AirstrikeDef;
class AirstrikeManager;
class GameplayHandler;
class Transform;

// Builds the gameplay scene's airstrike from content/airstrike.json: the manager, its target
// marker (EnemyPos, held on the current stop's airstrike point by a parent constraint with one
// replaceable source), the fly-over sound, and the templates of the plane and the missile.
//
// A plane is a few trigger boxes (fuselage, wings, tail) on a body without gravity that the plane
// moves itself; it touches nothing and answers no query, so shots, blasts and missiles pass it.
// A missile is a small sphere body on the projectile layer, which other projectiles pass through.
class AirstrikeBuilder {
 public:
  static AirstrikeManager* Build(const AirstrikeDef& def, GameplayHandler* gameplayHandler, Transform* soldier);
};

}  // namespace gv
