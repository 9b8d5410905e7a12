#pragma once

namespace gv {

// The menu's own sounds, synthesised and added to the clip library: a weapon unlocked, a reward
// popping up, the spin wheel's ticking, a claim and a weapon picked in the arsenal.
struct MenuClips {
  static constexpr const char* kGunUnlocked = "menu_gun_unlocked";
  static constexpr const char* kRewardPopUp = "menu_reward_pop_up";
  static constexpr const char* kSpinWheel = "menu_spin_wheel";
  static constexpr const char* kClaim = "menu_claim";
  static constexpr const char* kSelectWeapon = "menu_select_weapon";

  // Makes and registers them unless the library has them already. Deterministic.
  static void Register();
};

}  // namespace gv
