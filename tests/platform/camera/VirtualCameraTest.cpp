#include "platform/camera/Cameras.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A soldier to follow and a virtual camera on it.
class VirtualCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    target = GameObject::Create("Soldier")->transform();
    camera = GameObject::Create("Gameplay Camera")->AddComponent<VirtualCamera>();
    camera->follow = target;
  }

  TestWorld world;
  Transform* target = nullptr;
  VirtualCamera* camera = nullptr;
};

TEST_F(VirtualCameraTest, TheThirdPersonBodySitsRightUpAndBehindInTheTargetsFrame) {
  struct Row {
    const char* name;
    Vector3 targetPosition;
    float yawDegrees;
    float armMetres, side, distanceMetres;
    Vector3 expected;
  };
  // A yaw of 90 turns forward to +X and right to -Z.
  const Row rows[] = {
      {"offset alone", {0, 0, 0}, 0, 0, 1, 0, {0.5f, 0.3f, -2}},
      {"arm and distance added", {1, 0, 1}, 90, 0.4f, 1, 1, {-2, 0.7f, 0.5f}},
      {"left shoulder mirrors x", {1, 0, 1}, 90, 0.4f, 0, 1, {-2, 0.7f, 1.5f}},
      {"centred side", {1, 0, 1}, 90, 0.4f, 0.5f, 1, {-2, 0.7f, 1}},
  };
  auto* body = camera->SetBody<ThirdPersonFollow>();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    body->shoulderOffset = {0.5f, 0.3f, -2};
    body->verticalArmLength = r.armMetres;
    body->cameraSide = r.side;
    body->cameraDistance = r.distanceMetres;
    target->SetPositionAndRotation(r.targetPosition, Quaternion::Euler(0, r.yawDegrees, 0));
    camera->SnapNextFrame();
    world.Step();
    ExpectNear(camera->state().position, r.expected);
    ExpectNear(camera->transform()->position(), r.expected);
    // No look-at target: the camera looks along the soldier's forward.
    ExpectNear(camera->transform()->forward(), target->forward());
  }
}

TEST_F(VirtualCameraTest, DampingClosesTheGapWithoutOvershootAndAlikeAtAnyFrameRate) {
  auto* body = camera->SetBody<ThirdPersonFollow>();
  body->shoulderOffset = Vector3::zero;
  body->verticalArmLength = 0;
  body->cameraDistance = 0;
  body->damping = {0.5f, 0.5f, 0.5f};  // seconds
  world.Step();  // first live frame: at the goal at once
  ExpectNear(camera->state().position, Vector3::zero);

  target->SetPosition({3, 0, 0});
  float previous = 0;
  for (int frame = 0; frame < 30; ++frame) {  // 0.5 s
    world.Step();
    const float x = camera->state().position.x;
    EXPECT_GT(x, previous);
    EXPECT_LE(x, 3.0f);
    previous = x;
  }
  EXPECT_NEAR(previous, 3 * 0.99f, 1e-3f);  // one damping time leaves 1% of the gap
  world.StepSeconds(2);
  ExpectNear(camera->state().position, {3, 0, 0}, 1e-3f);

  // The same half second in 15 frames covers the same share.
  target->SetPosition({6, 0, 0});
  world.world().StepFrames(15, 1.0 / 30.0);
  EXPECT_NEAR(camera->state().position.x, 3 + 3 * 0.99f, 2e-3f);

  body->damping = Vector3::zero;
  target->SetPosition({-4, 1, 2});
  world.Step();
  ExpectNear(camera->state().position, {-4, 1, 2});
}

TEST_F(VirtualCameraTest, ACameraComingLiveStartsAtItsGoalNotWhereItWasLeft) {
  auto* body = camera->SetBody<OffsetFollow>();
  body->followOffset = {0, 2, -4};
  body->positionDamping = {1, 1, 1};
  world.Step();
  camera->gameObject()->SetActive(false);
  target->SetPosition({50, 0, 0});
  camera->gameObject()->SetActive(true);
  world.Step();
  ExpectNear(camera->state().position, {50, 2, -4});
}

TEST_F(VirtualCameraTest, TheOffsetBodyBindsItsOffsetToTheChosenFrame) {
  using Mode = OffsetFollow::BindingMode;
  const Quaternion turned = Quaternion::Euler(20, 90, 0);  // pitched and yawed
  const Vector3 offset{0, 1, -5};
  struct Row {
    Mode mode;
    Vector3 expected;
  };
  const Row rows[] = {
      {Mode::WorldSpace, offset},
      {Mode::LocalSpace, {-5, 1, 0}},  // yaw only: behind is -X, up stays up
      {Mode::LockToTarget, turned * offset},
  };
  auto* body = camera->SetBody<OffsetFollow>();
  body->followOffset = offset;
  target->SetRotation(turned);
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.mode));
    body->bindingMode = r.mode;
    camera->SnapNextFrame();
    world.Step();
    ExpectNear(camera->state().position, r.expected);
  }

  // With a look-at target the aim turns toward it.
  Transform* enemy = GameObject::Create("Enemy")->transform();
  enemy->SetPosition({4, 0, 8});
  camera->lookAt = enemy;
  world.Step();
  const Vector3 toEnemy = (enemy->position() - camera->state().position).normalized();
  ExpectNear(camera->transform()->forward(), toEnemy);
}

}  // namespace
// A target that jumps (a shot just placed at the muzzle) is not chased through the damping when the
// camera is told; another transform's jump changes nothing. A forced pose is where the camera is
// at once, before its next update.
TEST_F(VirtualCameraTest, ATargetThatJumpedIsNotChasedAndAForcedPoseHoldsAtOnce) {
  auto* body = camera->SetBody<OffsetFollow>();
  body->followOffset = {0, 1, -3};
  body->positionDamping = {1, 1, 1};
  world.Step();
  struct Row {
    const char* why;
    bool told;
    bool toldOfAnother;
  };
  const Row rows[] = {{"not told", false, false}, {"told", true, false}, {"told of another transform", false, true}};
  Transform* other = GameObject::Create("Other")->transform();
  float x = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.why);
    x += 40;
    target->SetPosition({x, 0, 0});
    if (r.told) camera->OnTargetObjectWarped(target, {40, 0, 0});
    if (r.toldOfAnother) camera->OnTargetObjectWarped(other, {40, 0, 0});
    world.Step();
    EXPECT_EQ(camera->state().position.x == x, r.told);
    camera->SnapNextFrame();
    world.Step();
  }

  camera->follow = nullptr;
  const Quaternion turned = Quaternion::Euler(0, 45, 0);
  camera->ForceCameraPosition({3, 4, 5}, turned);
  ExpectNear(camera->transform()->position(), {3, 4, 5});
  ExpectNear(camera->state().position, {3, 4, 5});
  world.Step();
  ExpectNear(camera->transform()->forward(), turned * Vector3::forward);
}

}  // namespace gv::test
