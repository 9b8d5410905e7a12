#pragma once

#include <gtest/gtest.h>

#include "level/GameplayHandler.hpp"
#include "level/content/ContentCatalogue.hpp"
#include "platform/anim/Anim.hpp"
#include "platform/anim/AnimatorControllerLoader.hpp"
#include "platform/camera/Cameras.hpp"
#include "player/CamFollow.hpp"
#include "player/CharacterActions.hpp"
#include "player/Weapon.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Camera data whose every value tells the entry apart: entry i is out of aim at (i, 1 + i, -3 - i)
// with a field of view of 60 + i, in aim at (0.5 + i, 2 + i, -1 - i) with 40 + i.
inline CameraStateData Entry(int i) {
  const float f = static_cast<float>(i);
  CameraStateData d;
  d.Name = "entry " + std::to_string(i);
  d.ZoomOutRightShift = f, d.ZoomOutHeight = 1 + f, d.ZoomOutDistance = -3 - f, d.ZoomOutFOV = 60 + f;
  d.ZoomInRightShift = 0.5f + f, d.ZoomInHeight = 2 + f, d.ZoomInDistance = -1 - f, d.ZoomInFOV = 40 + f;
  return d;
}
inline Vector3 OutOffset(const CameraStateData& d) {
  return {d.ZoomOutRightShift, d.ZoomOutHeight, d.ZoomOutDistance};
}
inline Vector3 InOffset(const CameraStateData& d) {
  return {d.ZoomInRightShift, d.ZoomInHeight, d.ZoomInDistance};
}

// The gameplay camera rig with the soldier it serves: the level play controller reaching the
// soldier, the soldier's animator (the shipped controller, whose layer 2 is the aim layer), its two
// aim constraints and three weapons, and the virtual camera with its third-person body. The rig
// starts zoomed out at the standing-right entry.
struct RigScene {
  TestWorld tw;
  GameplayHandler* gh = nullptr;
  CharacterActions* soldier = nullptr;
  Animator* animator = nullptr;
  MultiAimConstraint* spine = nullptr;
  MultiAimConstraint* hand = nullptr;
  Weapon* rifle = nullptr;
  Weapon* shotgun = nullptr;
  Weapon* launcher = nullptr;
  VirtualCamera* vcam = nullptr;
  ThirdPersonFollow* body = nullptr;
  CamFollow* rig = nullptr;

  RigScene() {
    {
      World::Batch batch(tw.world());
      gh = GameObject::Create("GameplayHandler")->AddComponent<GameplayHandler>();
      GameObject* player = GameObject::Create("Player");
      soldier = player->AddComponent<CharacterActions>();
      animator = player->AddComponent<Animator>();
      const auto controller =
          AnimatorControllerLoader::LoadFile(ContentCatalogue::DefaultDirectory() / "animators/soldier.json");
      EXPECT_TRUE(controller.ok());
      if (controller.ok())
        animator->SetController(std::make_shared<const AnimatorControllerDef>(*controller.value));
      soldier->animator = animator;
      soldier->multiAimConstraintSpine = spine =
          GameObject::Create("Spine")->AddComponent<MultiAimConstraint>();
      soldier->multiAimConstraintRightHand = hand =
          GameObject::Create("Hand")->AddComponent<MultiAimConstraint>();
      rifle = MakeWeapon("Rifle", WeaponType::Rifle);
      shotgun = MakeWeapon("Shotgun", WeaponType::Shotgun);
      launcher = MakeWeapon("RPG", WeaponType::RPG);
      soldier->AllRifles = {rifle};
      gh->characterActions = soldier;

      vcam = GameObject::Create("Gameplay VCam")->AddComponent<VirtualCamera>();
      body = vcam->SetBody<ThirdPersonFollow>();
      rig = GameObject::Create("Camera Rig")->AddComponent<CamFollow>();
      rig->virtualCamera = vcam;
      rig->gameplayHandler = gh;
      rig->Character = player->transform();
      for (int i = 0; i < 5; ++i) rig->AllCameraStateData[static_cast<size_t>(i)] = Entry(i);
      rig->currentcameraStatedata = Entry(3);
    }
    tw.Step();
    body->shoulderOffset = OutOffset(Entry(3));
    vcam->lens.fieldOfView = Entry(3).ZoomOutFOV;
  }

  void Hold(Weapon* weapon) {
    soldier->currentWeapon = weapon;
    soldier->currentWeaponType = weapon->currentWeaponType;
  }

  // The three weights the aim raises together.
  void ExpectAimWeights(float expected, float tolerance = 1e-4f) const {
    EXPECT_NEAR(animator->GetLayerWeight(2), expected, tolerance);
    EXPECT_NEAR(spine->weight, expected, tolerance);
    EXPECT_NEAR(hand->weight, expected, tolerance);
  }

  // A zoom-in all the way to the aim (12 frames at the default speed).
  void AimFully() {
    rig->ZoomIn();
    tw.Step(11);
    ASSERT_TRUE(soldier->isFiring);
  }

 private:
  static Weapon* MakeWeapon(const char* name, WeaponType type) {
    Weapon* w = GameObject::Create(name)->AddComponent<Weapon>();
    w->currentWeaponType = type;
    return w;
  }
};

}  // namespace gv::test
