/*
 * Steps or calls four small rotation components in hand-built scenes and measures the angles they
 * end up at. The camera target smoother and the camera look-at work frame by frame, so their tests
 * step the world and compare the turn made with rate times time. The horizontal look-at and the
 * drag rotation are called directly and have done their work when the call returns. For the drag,
 * a shared scene links a selection list to two models, and the reference must be updated after the
 * selection changes and before a drag.
 */
#include <gtest/gtest.h>

#include "menus/CharacterSelectionHandler.hpp"
#include "menus/CharacterUI.hpp"
#include "platform/camera/Cameras.hpp"
#include "platform/core/Time.hpp"
#include "platform/ui/PointerEventData.hpp"
#include "player/CameraTargetSmoother.hpp"
#include "menus/CharacterControlledRotation.hpp"
#include "player/LookAtTargetY.hpp"
#include "player/SmoothCameraLookAt.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The unsigned angle between the two whole rotations, from 0 to 180 degrees. It equals the yaw gap
// because the transforms compared here are turned about Y alone.
float YawGap(const Transform* a, const Transform* b) {
  return Quaternion::Angle(a->rotation(), b->rotation());
}

// [SECTION] CameraTargetSmoother

// The camera target rides on the soldier through a parent constraint; the smoother takes over
// its rotation after a second and turns it at its rate, which the route follower switches.
TEST(CameraTargetSmootherTest, ReleasesTheConstraintAfterOneSecondThenTurnsAtItsRate) {
  TestWorld tw;
  Transform* soldier = GameObject::Create("Soldier")->transform();
  GameObject* target = GameObject::Create("Camera Target");
  CameraTargetSmoother* smoother = nullptr;
  ParentConstraint* constraint = nullptr;
  {
    World::Batch batch(tw.world());
    constraint = target->AddComponent<ParentConstraint>();
    constraint->source = soldier;
    smoother = target->AddComponent<CameraTargetSmoother>();
    smoother->player = soldier;
    smoother->parentConstraint = constraint;
    // Just the cover rate is set; the 5 degrees per second expected for running in the second row
    // is the rate the component comes with.
    smoother->smoothSpeedWhenInCover = 30;
  }
  // At 1/60 s a frame, 58 frames end just short of the second and 61 just past it, so the check
  // does not depend on the exact frame of the release.
  tw.Step(58);
  EXPECT_EQ(constraint->rotationAxis, ConstraintAxis::All);
  tw.Step(3);
  EXPECT_EQ(constraint->rotationAxis, ConstraintAxis::None);

  struct Row {
    void (CameraTargetSmoother::*switchTo)();
    float degreesPerFrame;
  };
  const Row rows[] = {{&CameraTargetSmoother::SwitchSmoothSpeedToCover, 30.0f / 60},
                      {&CameraTargetSmoother::SwitchSmoothSpeedToRunning, 5.0f / 60}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.degreesPerFrame);
    (smoother->*r.switchTo)();
    // The turn is added to the soldier's current rotation. The target matches him at this moment,
    // so the gap starts at 90 degrees in both rows.
    soldier->SetRotation(soldier->rotation() * Quaternion::Euler(0, 90, 0));
    tw.Step();
    EXPECT_NEAR(YawGap(target->transform(), soldier), 90 - r.degreesPerFrame, 0.01f);
    tw.Step(10);
    // Eleven frames have run since the turn: 90 - 11 * 0.5 = 84.5 degrees remain at the cover rate
    // and about 89.1 at the running rate. The loss grows evenly with the frames, whatever gap is
    // left.
    EXPECT_NEAR(YawGap(target->transform(), soldier), 90 - 11 * r.degreesPerFrame, 0.02f);
    target->transform()->SetRotation(soldier->rotation());  // caught up, for the next row
  }
}

// [SECTION] SmoothCameraLookAt

TEST(SmoothCameraLookAtTest, TurnsTowardTheTargetOnRealTimeOnlyWhileAllowed) {
  TestWorld tw;
  Transform* target = GameObject::Create("Target")->transform();
  target->SetPosition({10, 0, 0});  // a quarter turn to the right
  auto* look = GameObject::Create("Camera")->AddComponent<SmoothCameraLookAt>();
  look->target = target;
  tw.Step();
  EXPECT_EQ(look->transform()->rotation(), Quaternion::identity);  // canFollowNow starts false

  look->canFollowNow = true;
  Time::SetTimeScale(0);  // paused: real time still runs
  tw.Step();
  // 5 per second over 1/60 s: a twelfth of the 90 degrees.
  EXPECT_NEAR(Quaternion::Angle(look->transform()->rotation(), Quaternion::identity), 7.5f, 0.05f);
  // Ten seconds at 60 frames a second, ample time to settle within 0.05 degrees of the quarter
  // turn.
  tw.Step(600);
  EXPECT_NEAR(Quaternion::Angle(look->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.05f);
  Time::SetTimeScale(1);
}

// [SECTION] LookAtTargetY

TEST(LookAtTargetYTest, FacesTheTargetHorizontallyAndIgnoresOneStraightAbove) {
  struct Row {
    Vector3 targetPosition;
    float yaw;  // degrees, expected heading afterwards
  };
  // (3, 3) in the ground plane is a heading of 45 degrees, the height of 5 being left out; (0, -4)
  // is straight behind, 180. The last target has no horizontal offset and so gives no heading: the
  // looker keeps the 30 degrees set below.
  const Row rows[] = {{{3, 5, 3}, 45}, {{0, -2, -4}, 180}, {{0, 7, 0}, 30}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.yaw);
    TestWorld tw;
    auto* looker = GameObject::Create("Looker")->AddComponent<LookAtTargetY>();
    looker->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    looker->target = GameObject::Create("Target")->transform();
    looker->target->SetPosition(r.targetPosition);
    // No frame is stepped: the full turn is made within the call.
    looker->LookAtTargetYAxis();
    EXPECT_NEAR(Quaternion::Angle(looker->transform()->rotation(), Quaternion::Euler(0, r.yaw, 0)), 0, 0.01f);
  }
}

// [SECTION] CharacterControlledRotation

struct ProfileScene {
  // Members are initialised in the order of their declaration, so the world has to stay first: the
  // initialisers below already create objects.
  TestWorld tw;
  CharacterSelectionHandler* handler =
      GameObject::Create("Profile")->AddComponent<CharacterSelectionHandler>();
  CharacterControlledRotation* rotation =
      GameObject::Create("Drag Area")->AddComponent<CharacterControlledRotation>();

  ProfileScene() {
    // Both models start at a yaw of 180, the middle of the drag range. An entry's place in the
    // list is the index that selectedIndex refers to.
    for (int i = 0; i < 2; ++i) {
      GameObject* model = GameObject::Create("Character " + std::to_string(i));
      model->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
      auto* entry = GameObject::Create("Entry " + std::to_string(i))->AddComponent<CharacterUI>();
      entry->character3D = model;
      handler->characterUIs.push_back(entry);
    }
    rotation->characterSelectionHandler = handler;
  }
  void Drag(float pixels) {
    PointerEventData e;
    e.delta = {pixels, 0};
    rotation->OnDrag(e);
  }
  Transform* model(int i) const { return handler->characterUIs[static_cast<size_t>(i)]->character3D->transform(); }
};

TEST(CharacterControlledRotationTest, ADragTurnsTheSelectedModelWithinItsRangeToTheNegatedAngle) {
  ProfileScene p;
  p.handler->selectedIndex = 1;
  // Has to follow the change of selectedIndex: it makes that model the one to turn, and
  // currentYRotation then agrees with the model's yaw.
  p.rotation->UpdatePlayerReference();
  EXPECT_NEAR(p.rotation->currentYRotation, 180, 0.01f);
  const PointerEventData none;
  p.rotation->OnPointerDown(none);
  p.Drag(300);  // 60 degrees, clamped at 220
  EXPECT_FLOAT_EQ(p.rotation->currentYRotation, 220);
  // The model receives the negated angle, so 220 on the counter shows as a yaw of -220, which is
  // the same heading as 140. The model that is not selected stays where it was.
  EXPECT_NEAR(Quaternion::Angle(p.model(1)->rotation(), Quaternion::Euler(0, -220, 0)), 0, 0.01f);
  EXPECT_NEAR(Quaternion::Angle(p.model(0)->rotation(), Quaternion::Euler(0, 180, 0)), 0, 0.01f);
  // At 0.2 degrees a pixel this is -200 degrees, from 220 down to 20, which the lower limit holds
  // at 140. The range is therefore 40 degrees to either side of 180.
  p.Drag(-1000);
  EXPECT_FLOAT_EQ(p.rotation->currentYRotation, 140);

  p.rotation->OnPointerUp(none);
  p.Drag(100);  // not dragging any more
  EXPECT_FLOAT_EQ(p.rotation->currentYRotation, 140);
}

TEST(CharacterControlledRotationTest, ASelectedIndexOutsideTheListFallsBackToTheFirstModel) {
  ProfileScene p;
  // The list has two entries, so 5 lies past its end and cannot serve as an index.
  p.handler->selectedIndex = 5;
  p.rotation->UpdatePlayerReference();
  EXPECT_EQ(p.rotation->targetToRotate.get(), p.model(0));
}

}  // namespace
}  // namespace gv::test
