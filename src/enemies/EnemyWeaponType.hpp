#pragma once

namespace gv {

enum class EnemyWeaponType { EnemyAssaultRifle = 0, EnemyShotgun = 1, EnemySniper = 2 };

const char* EnemyWeaponTypeName(EnemyWeaponType type);  // "EnemyAssaultRifle", ...

// The animator trigger of a shot: "Shoot" for the assault rifle, "ShootHeavy" for the others.
const char* EnemyShotTrigger(EnemyWeaponType type);

}  // namespace gv
