/*
 * Drives the soldier's weapon changes: the guns chosen from the stored slots, the swap between
 * rifle and shotgun, and the taking up and dropping of the launcher. Each test builds an Armed
 * scene, calls the soldier's methods directly and steps the world's clock where a change needs
 * time. A swap names the new gun at once but finishes later, so the tests check some results
 * straight after the call and others after stepping. Slot 0 is the rifle and slot 1 the shotgun
 * throughout.
 */
#include <gtest/gtest.h>

#include "level/ControllerScene.hpp"
#include "platform/anim/Anim.hpp"

namespace gv::test {
namespace {

// A soldier with four rifles and two shotguns (each with its holstered copy), standing at the first
// stop of a level, the stored slots choosing rifle `rifle` and shotgun `shotgun`.
struct Armed {
  ControllerScene scene;
  CharacterActions* p = nullptr;

  // The default slots avoid index 0, so a soldier who ignored the stored choice and took the first
  // gun would be noticed.
  Armed(int rifle = 3, int shotgun = 1) {
    DataSaver::currentLevel = 3;
    DataSaver::GlobalLevels = 3;
    DataSaver::currentWeaponSlot1 = rifle;
    DataSaver::currentWeaponSlot2 = shotgun;
    // Has to be set before Build, so that the soldier already owns these guns when he starts and
    // reads the stored slots.
    scene.beforeStart = [](ControllerScene& s) {
      CharacterActions* a = s.player;
      auto gun = [&](const std::string& name, WeaponType type) {
        auto* w = GameObject::Create(name, a->transform(), false)->AddComponent<Weapon>();
        w->currentWeaponType = type;
        w->characterActions = a;
        return Handle<Weapon>(w);
      };
      auto copy = [&](const std::string& name) { return Handle<GameObject>(GameObject::Create(name, nullptr, false)); };
      // Emptied first so that the stored indexes count these four rifles alone.
      a->AllRifles.clear();
      a->AllFakeRifles.clear();
      for (int i = 0; i < 4; ++i) {
        a->AllRifles.push_back(gun("Rifle " + std::to_string(i), WeaponType::Rifle));
        a->AllFakeRifles.push_back(copy("Holstered rifle " + std::to_string(i)));
      }
      a->AllShotguns = {gun("Shotgun 0", WeaponType::Shotgun), gun("Shotgun 1", WeaponType::Shotgun)};
      a->AllFakeShotguns = {copy("Holstered shotgun 0"), copy("Holstered shotgun 1")};
    };
    scene.Build(Level({Stop(2, 2), Stop(2, 2)}));
    p = scene.player;
    // Puts the soldier in cover by hand instead of letting him walk there, so a test begins with
    // him ready at the stop.
    p->pathFollower->isMoving = false;
    p->Coverpoint = scene.stop(0);
    p->GoToCover(Cover::LeftStanding, LastCutSceneType::None);
    p->isInCover = true;
  }
  bool Controls() const { return scene.ui("AllOtherControls")->activeSelf(); }
  bool Bool(const char* name) const { return p->animator->GetBool(name); }
};

TEST(WeaponSlots, TheStoredSlotsChooseTheGunInHandAndTheHolsteredCopies) {
  Armed a(3, 1);
  CharacterActions* p = a.p;
  EXPECT_EQ(p->currentWeapon.get(), p->AllRifles[3].get());
  EXPECT_EQ(p->currentFakeWeapon.get(), p->AllFakeRifles[3].get());
  EXPECT_TRUE(p->AllRifles[3]->gameObject()->activeSelf());
  EXPECT_EQ(p->AllFakeRifles[3]->transform()->parent(), p->Port1.get());
  EXPECT_EQ(p->AllFakeShotguns[1]->transform()->parent(), p->Port2.get());
  EXPECT_TRUE(p->AllFakeShotguns[1]->activeSelf());
  EXPECT_EQ(p->currentWeaponType, WeaponType::Rifle);
}

TEST(WeaponSlots, AStoredSlotOutOfRangeFallsBackToTheFirstGun) {
  // There are four rifles and two shotguns, so 9 is too high and -2 too low; both must end at
  // index 0.
  Armed a(9, -2);
  EXPECT_EQ(a.p->currentWeapon.get(), a.p->AllRifles[0].get());
  EXPECT_EQ(a.p->AllFakeShotguns[0]->transform()->parent(), a.p->Port2.get());
}

TEST(WeaponSlots, TheSwapHidesTheControlsForItsAnimationAndHalfASecondAfter) {
  Armed a;
  CharacterActions* p = a.p;
  p->SwitchWeapon(1);
  EXPECT_TRUE(p->isSwitchingWeapon);
  EXPECT_FALSE(a.Controls());
  EXPECT_EQ(p->currentWeapon.get(), p->AllShotguns[1].get()) << "named current from the start";
  EXPECT_EQ(p->currentWeaponType, WeaponType::Shotgun);
  EXPECT_TRUE(a.Bool("EquipOther"));
  EXPECT_FLOAT_EQ(p->animator->GetLayerWeight(1), 1.0f);
  // Called by hand in the middle of the swap: the first puts the rifle away and shows its
  // holstered copy, the second brings out the shotgun and hides its copy.
  p->CloseGun();
  p->OpenGun();
  EXPECT_FALSE(p->AllRifles[3]->gameObject()->activeSelf());
  EXPECT_TRUE(p->AllFakeRifles[3]->activeSelf());
  EXPECT_TRUE(p->AllShotguns[1]->gameObject()->activeSelf());
  EXPECT_FALSE(p->AllFakeShotguns[1]->activeSelf());
  // The animation takes 2.2 s and the controls return 0.5 s later, at 2.7 s. This stops at 2.35 s,
  // with the animation over but the controls still hidden; the next step reaches 2.75 s.
  a.scene.tw.StepSeconds(2.2 + 0.15);
  EXPECT_FALSE(a.Bool("EquipOther")) << "stopped when the layer has blended out";
  EXPECT_FALSE(a.Controls());
  a.scene.tw.StepSeconds(0.4);
  EXPECT_TRUE(a.Controls());
  EXPECT_FALSE(p->isSwitchingWeapon);
  EXPECT_EQ(p->LastOpenedWeapon, 1);
}

TEST(WeaponSlots, ASwapIsRefusedWhileReloadingSwappingOrOnceTheStopIsWon) {
  struct Row {
    const char* why;
    void (*set)(CharacterActions&);
  };
  const Row rows[] = {
      {"reloading", [](CharacterActions& p) { p.currentWeapon->isReloading = true; }},
      {"reload tail", [](CharacterActions& p) { p.currentWeapon->AddDelayAfterReloadForChangingWeapon = true; }},
      {"swapping", [](CharacterActions& p) { p.isSwitchingWeapon = true; }},
      {"stop won", [](CharacterActions& p) { p.lastPlayerAtAnyCoverPointEliminated = true; }},
      {"level won", [](CharacterActions& p) { p.lastPlayerEliminated = true; }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    // A new soldier for each row, so that only the one condition under test can refuse the swap.
    Armed a;
    Weapon* before = a.p->currentWeapon;
    r.set(*a.p);
    a.p->SwitchWeapon(1);
    // No stepping is needed, because an accepted swap would have changed the current weapon within
    // the call.
    EXPECT_EQ(a.p->currentWeapon.get(), before);
    EXPECT_EQ(a.p->LastOpenedWeapon, 0);
  }
}

TEST(WeaponSlots, ASwapEndsTheAimOfTheGunPutAway) {
  Armed a;
  CharacterActions* p = a.p;
  Weapon* rifle = p->currentWeapon;
  // Sets up by hand a rifle caught in the middle of its aim, flag and animation both, so the swap
  // has something to end.
  rifle->hasStartedFiring = true;
  p->PlayAnimation("LightShoot");
  p->SwitchWeapon(1);
  EXPECT_FALSE(rifle->hasStartedFiring);
  EXPECT_FALSE(a.Bool("LightShoot"));
}

TEST(WeaponSlots, TheLauncherIsTakenUpWithoutASwapAndItsDropDrawsTheOtherSlotWhateverTheGuards) {
  for (const int drawnLast : {0, 1}) {
    SCOPED_TRACE(drawnLast);
    Armed a;
    CharacterActions* p = a.p;
    // Runs the drop from both slots: with the rifle drawn last it must bring the shotgun, and
    // after a full swap to the shotgun it must bring the rifle.
    if (drawnLast == 1) {
      p->SwitchWeapon(1);
      a.scene.tw.StepSeconds(3);
    }
    p->SwitchWeaponToRPG();
    EXPECT_FALSE(p->isSwitchingWeapon);
    EXPECT_EQ(p->currentWeapon.get(), p->RPG.get());
    EXPECT_EQ(p->currentWeaponType, WeaponType::RPG);
    EXPECT_TRUE(a.Bool("EquipRPG"));
    a.scene.tw.StepSeconds(2.4);
    EXPECT_FALSE(a.Bool("EquipRPG"));
    EXPECT_FALSE(a.scene.ui("GrenadeButton")->activeSelf());
    EXPECT_TRUE(a.scene.gh->RPGAmmoText->gameObject()->activeSelf());
    p->EquipRPGWeapon();
    EXPECT_TRUE(p->RPG->gameObject()->activeSelf());
    // This same flag makes SwitchWeapon refuse a swap, so the drop has to get past that guard or
    // the soldier would keep a launcher he has thrown away.
    p->lastPlayerAtAnyCoverPointEliminated = true;  // the rocket won the stop
    p->DropRPGWeapon();
    EXPECT_FALSE(p->RPG->gameObject()->activeSelf());
    EXPECT_EQ(p->currentWeaponType, drawnLast == 0 ? WeaponType::Shotgun : WeaponType::Rifle);
    EXPECT_FALSE(a.scene.gh->RPGAmmoText->gameObject()->activeSelf());
  }
}

// The shotgun's shot plays the launcher's HeavyShoot clip, whose event drops the launcher: with a
// gun in the hands that event must not swap it for the other slot, shot after shot.
TEST(WeaponSlots, TheLaunchersDropEventWithAGunInTheHandsKeepsTheGun) {
  Armed a;
  CharacterActions* p = a.p;
  p->SwitchWeapon(1);
  // Three seconds outlast the 2.7 s swap, so isSwitchingWeapon is clear and, if true below, could
  // only come from the drop.
  a.scene.tw.StepSeconds(3);
  Weapon* shotgun = p->currentWeapon;
  ASSERT_EQ(p->currentWeaponType, WeaponType::Shotgun);
  p->DropRPGWeapon();
  EXPECT_EQ(p->currentWeapon.get(), shotgun);
  EXPECT_FALSE(p->isSwitchingWeapon);
  EXPECT_EQ(p->LastOpenedWeapon, 1);
}

}  // namespace
}  // namespace gv::test
