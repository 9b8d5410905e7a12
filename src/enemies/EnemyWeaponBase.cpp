#include "enemies/EnemyWeaponBase.hpp"

namespace gv {

const char* EnemyWeaponTypeName(EnemyWeaponType type) {
  switch (type) {
    case EnemyWeaponType::EnemyAssaultRifle: return "EnemyAssaultRifle";
    case EnemyWeaponType::EnemyShotgun: return "EnemyShotgun";
    case EnemyWeaponType::EnemySniper: return "EnemySniper";
  }
  return "EnemyAssaultRifle";
}

void EnemyWeaponBase::Awake() { currentAmmo = maxAmmo; }
void EnemyWeaponBase::TryShoot() {}
void EnemyWeaponBase::TriggerReloadFromHealth() {}
void EnemyWeaponBase::Reload() {}
void EnemyWeaponBase::FinishReload() {}
void EnemyWeaponBase::FireOneBullet() {}
void EnemyWeaponBase::ShootNow() {}
void EnemyWeaponBase::PlayFireSound() {}
void EnemyWeaponBase::ReloadProper() {}

}  // namespace gv
