#include "enemies/EnemyRandomizer.hpp"

namespace gv {

void EnemyRandomizer::Start() { ApplyRandomAppearance(); }
void EnemyRandomizer::ApplyRandomAppearance() {}
void EnemyRandomizer::DetachHelmet() {}
void EnemyRandomizer::DetachWeapon() {}
void EnemyRandomizer::KnockOff(Rigidbody*, float, float) {}

}  // namespace gv
