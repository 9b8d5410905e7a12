#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/anim/ParticleSystem.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Core.hpp"
#include "platform/prefs/Prefs.hpp"
#include "player/CharacterActions.hpp"
#include "player/PathFollower.hpp"
#include "player/SoldierBuilder.hpp"
#include "player/Weapon.hpp"
#include "support/ShippedPlayer.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The shipped soldier and his camera rig at the origin facing +Z, as a level builds them, before
// he has reached any stop.
struct FreshSoldier {
  TestWorld tw;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  Soldier soldier;

  FreshSoldier() {
    Prefs::Install(store.get());
    {
      World::Batch batch(tw.world());
      soldier = BuildSoldier(ShippedPlayerContent());
    }
    tw.Step();
  }
  ~FreshSoldier() { Prefs::Install(nullptr); }
  int ParticlesOut() {
    int n = 0;
    for (ParticleSystem* p : tw.world().FindObjectsOfType<ParticleSystem>()) n += p->particleCount();
    return n;
  }
};

// Nothing he carries emits before its moment: no dust at his feet, no flash at any muzzle (the
// held gun's or the holstered ones'); a shot's flash is a short burst, and the slide's dust stops
// with the slide.
TEST(SoldierStart, EffectsEmitOnlyWhenTheirMomentComes) {
  FreshSoldier s;
  s.tw.StepSeconds(2);
  EXPECT_EQ(s.ParticlesOut(), 0);
  Weapon* gun = s.soldier.actions->currentWeapon;
  ASSERT_TRUE(gun && gun->MuzzleFlash);
  gun->MuzzleFlash->Play();
  s.tw.Step();
  EXPECT_GT(gun->MuzzleFlash->particleCount(), 0);
  s.tw.StepSeconds(0.3);
  EXPECT_EQ(gun->MuzzleFlash->particleCount(), 0) << "the flash is gone between shots";
  EXPECT_FALSE(gun->MuzzleFlash->isPlaying());

  ParticleSystem* dust = s.soldier.actions->pathFollower->SlideParticles.get();
  ASSERT_TRUE(dust);
  dust->Play();
  s.tw.StepSeconds(0.5);
  EXPECT_GT(dust->particleCount(), 0);
  dust->Stop();
  s.tw.StepSeconds(1);
  EXPECT_EQ(s.ParticlesOut(), 0);
}

// Before the first stop the camera already looks over his shoulder from behind and above: the
// rig's defaults had it at his feet (his root's height) for the first seconds of every level.
TEST(SoldierStart, TheCameraStartsBehindAndAboveHimNotAtHisAnkles) {
  FreshSoldier s;
  s.tw.StepSeconds(0.5);
  const GameObject* brain = s.soldier.brainCamera;
  const Vector3 eye = brain->transform()->position();
  const Vector3 feet = s.soldier.actions->transform()->position();
  EXPECT_GT(eye.y - feet.y, 1.2f) << "at eye height over his shoulder";
  EXPECT_LT(eye.z - feet.z, -1.5f) << "behind him";
  EXPECT_LT(std::abs(eye.x - feet.x), 1.5f) << "near his shoulder, not far to his side";
  EXPECT_FLOAT_EQ(s.soldier.virtualCamera->lens.fieldOfView, ShippedPlayerContent().camera.AllCameraStateData[3].ZoomOutFOV);
}

}  // namespace
}  // namespace gv::test
