#pragma once

namespace gv {

enum class EnemyWeaponType { EnemyAssaultRifle = 0, EnemyShotgun = 1, EnemySniper = 2 };

const char* EnemyWeaponTypeName(EnemyWeaponType type);  // "EnemyAssaultRifle", ...

}  // namespace gv
