#include "platform/camera/Cameras.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/TestWorld.hpp"

namespace gv::test {
namespace {

// The main camera with its brain, and virtual cameras that stand still at a given x.
class CameraBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* o = GameObject::Create("Main Camera");
    camera = o->AddComponent<Camera>();
    brain = o->AddComponent<CameraBrain>();
  }

  VirtualCamera* MakeCamera(const char* name, int priority, float x, float fovDegrees = 60) {
    auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
    v->priority = priority;
    v->lens.fieldOfView = fovDegrees;
    v->transform()->SetPosition({x, 0, 0});
    return v;
  }

  float shownX() const { return camera->transform()->position().x; }

  TestWorld world;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraBrainTest, TheHighestPriorityWinsAndTiesGoToTheMostRecentlyEnabled) {
  brain->defaultBlendTime = 0;
  VirtualCamera* a = MakeCamera("A", 10, 1);
  VirtualCamera* b = MakeCamera("B", 20, 2);
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  EXPECT_FLOAT_EQ(shownX(), 2);

  VirtualCamera* c = MakeCamera("C", 20, 3);  // same priority, enabled later
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), c);

  b->SetEnabled(false);
  b->SetEnabled(true);  // now the most recent of the two
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);

  a->priority = 30;
  world.Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FLOAT_EQ(shownX(), 1);
}

TEST_F(CameraBrainTest, ASwitchBlendsOverTheBlendTimeEasedSymmetrically) {
  brain->defaultBlendTime = 1;  // second: 60 frames
  MakeCamera("Cover", 10, 0, 40);
  world.Step();
  EXPECT_FALSE(brain->IsBlending());  // the first camera shown cuts

  VirtualCamera* aim = MakeCamera("Aim", 20, 10, 80);
  std::vector<float> xs;  // shown x per frame, from the frame of the switch
  for (int frame = 0; frame <= 60; ++frame) {
    world.Step();
    xs.push_back(shownX());
    if (frame == 30) {
      EXPECT_NEAR(camera->fieldOfView, 60, 1e-3f);
    }
    if (frame < 60) {
      EXPECT_TRUE(brain->IsBlending()) << frame;
    }
  }
  EXPECT_EQ(brain->ActiveVirtualCamera(), aim);
  EXPECT_FLOAT_EQ(xs[0], 0);  // the switch frame still shows the old view
  EXPECT_NEAR(xs[30], 5, 1e-3f);
  EXPECT_LT(xs[15], 2.5f);                   // eased in: slow at the start
  EXPECT_NEAR(xs[15] + xs[45], 10, 1e-3f);   // and out, symmetrically
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]);
  EXPECT_FLOAT_EQ(xs[60], 10);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

TEST_F(CameraBrainTest, ASwitchInTheMiddleOfABlendLeavesFromTheBlendedViewWithoutAJump) {
  brain->defaultBlendTime = 1;  // second
  MakeCamera("Cover", 10, 0);
  world.Step();
  MakeCamera("Aim", 20, 10);
  world.Step(31);  // half way: shown at 5
  const float halfWay = shownX();
  ASSERT_NEAR(halfWay, 5, 1e-3f);

  MakeCamera("Action", 30, -10);
  world.Step();
  EXPECT_FLOAT_EQ(shownX(), halfWay);  // the new blend starts where the view was
  EXPECT_TRUE(brain->IsBlending());
  world.StepSeconds(1);
  EXPECT_FLOAT_EQ(shownX(), -10);
}

TEST_F(CameraBrainTest, ABlendTimeOfZeroCuts) {
  brain->defaultBlendTime = 0;
  MakeCamera("Cover", 10, 0, 40);
  world.Step();
  MakeCamera("Aim", 20, 10, 80);
  world.Step();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(shownX(), 10);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 80);
}

// The blend time is read at each switch, so a sequence can cut in and blend back out.
TEST_F(CameraBrainTest, TheBlendTimeSetWhilePlayingCountsFromTheNextSwitch) {
  MakeCamera("Gameplay", 10, 0);
  world.Step();
  brain->defaultBlendTime = 0;
  VirtualCamera* shot = MakeCamera("Shot", 100, 10);
  world.Step();
  EXPECT_FLOAT_EQ(shownX(), 10) << "cut onto the shot";
  brain->defaultBlendTime = 1;
  shot->priority = -10;
  world.Step();
  EXPECT_TRUE(brain->IsBlending());
  world.StepSeconds(0.5);
  EXPECT_NEAR(shownX(), 5, 0.5f) << "half way back after half the blend";
  world.StepSeconds(0.55);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_FLOAT_EQ(shownX(), 0);
}

TEST_F(CameraBrainTest, LosingTheLiveCameraBlendsBackToTheNextFromWhereItWas) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    brain->defaultBlendTime = 0.5f;  // seconds
    VirtualCamera* next = MakeCamera("Next", 10, 0);
    VirtualCamera* live = MakeCamera("Live", 20, 10);
    world.StepSeconds(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), live);
    ASSERT_FLOAT_EQ(shownX(), 10);

    if (destroy) {
      GameObject::Destroy(live->gameObject());
    } else {
      live->gameObject()->SetActive(false);
    }
    world.Step();
    world.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), next);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_GT(shownX(), 5);  // still near the lost camera's last view, no jump
    world.StepSeconds(0.5);  // seconds, a frame more than the blend for the destroyed case
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(shownX(), 0);
    GameObject::Destroy(next->gameObject());
    if (!destroy) GameObject::Destroy(live->gameObject());
    world.Step();
  }
}

}  // namespace
}  // namespace gv::test
