/*
 * Drives a character joint in a small simulated world and judges it by where the arm ends up.
 * Building an Arm lays out both bodies, joins them and runs a few frames before the arm is
 * released, so a test starts with a joint under load. It then steps that Arm's own world and reads
 * the pose through Reach and Droop.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Core.hpp"
#include "platform/math/Mathf.hpp"
#include "platform/physics/PhysicsAll.hpp"
#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// A fixed shoulder at (0, 5, 0) and a 1 m arm held out along +x from it, joined at the shoulder.
// The arm starts kinematic, as a living ragdoll, and is let loose after the first frames.
struct Arm {
  TestWorld tw;
  Rigidbody* shoulder = nullptr;
  Rigidbody* arm = nullptr;
  CharacterJoint* joint = nullptr;

  explicit Arm(float swingLimit, float breakForce = Mathf::Infinity) {
    GameObject* s = GameObject::Create("Shoulder");
    s->transform()->SetPosition(Vector3(0, 5, 0));
    s->AddComponent<SphereCollider>()->radius = 0.1f;
    shoulder = s->AddComponent<Rigidbody>();
    shoulder->isKinematic = true;
    GameObject* a = GameObject::Create("Arm");
    a->transform()->SetPosition(Vector3(0.5f, 5, 0));
    a->AddComponent<BoxCollider>()->size = Vector3(1, 0.1f, 0.1f);
    arm = a->AddComponent<Rigidbody>();
    arm->isKinematic = true;
    joint = a->AddComponent<CharacterJoint>();
    joint->connectedBody = shoulder;
    // In the arm's own space: its centre is at x = 0.5, so -0.5 puts the joint at the shoulder's
    // centre.
    joint->anchor = Vector3(-0.5f, 0, 0);
    joint->swing1Limit = joint->swing2Limit = swingLimit;
    joint->breakForce = breakForce;
    tw.Step(3);
    arm->isKinematic = false;
  }
  // Degrees the arm hangs below the horizontal, seen from the shoulder.
  float Droop() const {
    const Vector3 d = arm->transform()->position() - Vector3(0, 5, 0);
    return std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Mathf::Rad2Deg;
  }
  // Measured to the arm's centre, not its tip, so a held arm reads 0.5.
  float Reach() const { return (arm->transform()->position() - Vector3(0, 5, 0)).magnitude(); }
};

TEST(CharacterJoint, LimitsHoldTheArmUnderGravity) {
  struct Case {
    float swing;
    float minDroop, maxDroop;
  };
  // An arm without limits would hang near 90 degrees and fail both rows; the bands leave the limit
  // some give.
  const Case cases[] = {{30, 20, 36}, {80, 65, 86}};
  for (const Case& c : cases) {
    Arm arm(c.swing);
    arm.tw.StepSeconds(3);
    EXPECT_TRUE(arm.joint->built());
    EXPECT_NEAR(arm.Reach(), 0.5f, 0.05f) << "the joint keeps the arm at the shoulder";
    EXPECT_GE(arm.Droop(), c.minDroop) << "swing limit " << c.swing;
    EXPECT_LE(arm.Droop(), c.maxDroop) << "swing limit " << c.swing;
  }
}

TEST(CharacterJoint, AWeakJointBreaksAndTheArmFalls) {
  Arm arm(30, 0.5f);
  arm.tw.StepSeconds(1.5);
  EXPECT_TRUE(arm.joint->broken());
  // Free fall covers about 11 m in 1.5 s, while a joint that held would keep this at 0.5.
  EXPECT_GT(arm.Reach(), 3);
}

TEST(CharacterJoint, AnImpulseOnAnInactiveBodyDoesNothing) {
  Arm arm(30);
  arm.arm->gameObject()->SetActive(false);
  arm.arm->AddForce(Vector3(0, 100, 0), ForceMode::Impulse);
  arm.arm->AddForceAtPosition(Vector3(0, 100, 0), Vector3(1, 5, 0), ForceMode::Impulse);
  arm.arm->gameObject()->SetActive(true);
  arm.tw.Step();
  // An impulse stored up while inactive would show here as upward speed.
  EXPECT_LE(arm.arm->velocity().y, 0.1f);
  arm.tw.StepSeconds(2);
  EXPECT_NEAR(arm.Reach(), 0.5f, 0.05f) << "the joint is rebuilt with its body";
}

}  // namespace
}  // namespace gv::test
