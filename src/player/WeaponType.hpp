#pragma once

namespace gv {

// The kind of gun in the soldier's hands; content names the members as written here.
enum class WeaponType { Rifle = 0, Shotgun = 1, RPG = 2 };

}  // namespace gv
