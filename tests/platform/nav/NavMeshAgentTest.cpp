/*
 * Runs NavMeshAgent in a simulated world and checks where it walks, stops and turns. The fixture
 * builds one mesh with a wall to walk round and an island out of reach, and hands it to the
 * world's NavMeshSystem before a test adds agents. A test then sets a destination, steps frames
 * and reads back the transform and the agent's own state. SetDestination answers at once, so path
 * status is checked before the first step, while movement shows only after stepping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Core.hpp"
#include "platform/nav/NavMeshAgent.hpp"
#include "platform/nav/NavMeshSystem.hpp"
#include "support/TestWorld.hpp"

namespace gv {
namespace {

// A 20 m floor (top at y = 0) with a 12 m wall across z = 0, and an island 20 m off to +X.
class NavAgents : public ::testing::Test {
 protected:
  // EXPECT is used because the ASSERT macros return from the function, which a constructor does
  // not allow.
  NavAgents() {
    std::string error;
    std::shared_ptr<NavMesh> mesh = NavMesh::Build(
        {
            {{0, -0.5f, 0}, {20, 1, 20}, {}},
            {{0, 1, 0}, {12, 2, 1}, {}},
            {{30, -0.5f, 0}, {6, 1, 6}, {}},
        },
        {}, error);
    EXPECT_TRUE(mesh) << error;
    tw.world().module<NavMeshSystem>().SetNavMesh(mesh);
  }

  // The position is set before the component is added, so the agent starts out from there and not
  // from the origin.
  NavMeshAgent* AddAgent(Vector3 position) {
    GameObject* go = GameObject::Create("Agent");
    go->transform()->SetPosition(position);
    return go->AddComponent<NavMeshAgent>();
  }

  // Steps frames for up to `seconds`, failing on any frame the agent stands inside the wall.
  void Walk(NavMeshAgent* agent, double seconds) {
    // Counts 60 frames to a second, so Walk(agent, 8) checks 480 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      tw.Step();
      const Vector3 p = agent->transform()->position();
      // 6 and 0.5 are half the wall's width and depth. A failed ASSERT leaves only Walk; the
      // calling test carries on with its own checks.
      ASSERT_FALSE(std::abs(p.x) < 6 && std::abs(p.z) < 0.5f) << "in the wall at frame " << frame;
    }
  }

  // Leaves height out, since the mesh surface may lie slightly off the floor; the tests allow it
  // 0.2 m.
  static float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

  test::TestWorld tw;
};

TEST_F(NavAgents, WalksRoundTheWallAndStopsAtStoppingDistance) {
  const Vector3 goal{0, 0, 5};
  for (float stopping : {0.0f, 2.0f}) {
    SCOPED_TRACE(stopping);
    NavMeshAgent* agent = AddAgent({0, 0, -5});
    agent->stoppingDistance = stopping;
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_FALSE(agent->pathPending());
    // The wall ends at x = 6, so even a path hugging its corners is about 7.5 + 1 + 7.5 = 16 m
    // long.
    EXPECT_GT(agent->remainingDistance(), 12.0f) << "round the wall is longer than the 10 m straight line";
    tw.Step(5);
    EXPECT_GT(agent->velocity().magnitude(), 0.1f);
    // The desired velocity is at full speed at once, while the actual velocity above is only
    // required to have started building up.
    EXPECT_NEAR(agent->desiredVelocity().magnitude(), agent->speed, 0.01f);
    Walk(agent, 12);
    const float left = FlatDistance(agent->transform()->position(), goal);
    // Together with the next check this brackets the resting place: with a stopping distance of 2
    // the agent must end between 1.9 and 2.1 m from the goal.
    EXPECT_LE(left, stopping + 0.1f);
    EXPECT_GE(left, stopping - 0.1f) << "does not walk on past its stopping distance";
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    EXPECT_NEAR(agent->transform()->position().y, 0, 0.2f);
    // The first agent now stands on the goal. It is destroyed and a frame is run before the next
    // one sets out for the same spot.
    GameObject::Destroy(agent->gameObject());
    tw.Step();
  }
}

TEST_F(NavAgents, TurnsToFaceWhereItWalks) {
  NavMeshAgent* agent = AddAgent({-8, 0, -5});
  // At 720 degrees a second the quarter turn from +Z to +X takes an eighth of a second, so one
  // second is ample.
  agent->angularSpeed = 720;
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  tw.StepSeconds(1);
  EXPECT_GT(agent->transform()->forward().x, 0.99f);
  agent->updateRotation = false;
  // Turned back to face +Z while the goal still lies along +X, so an agent that went on steering
  // its rotation would show up below.
  agent->transform()->SetRotation(Quaternion::identity);
  tw.StepSeconds(0.5);
  EXPECT_GT(agent->transform()->forward().z, 0.99f) << "left alone with updateRotation off";
}

TEST_F(NavAgents, UnreachableGoalGivesPartialPathAndStopsAtTheEdge) {
  NavMeshAgent* agent = AddAgent({0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({30, 0, 0}));
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  EXPECT_TRUE(agent->hasPath());
  Walk(agent, 8);
  // The floor ends at x = 10, and the walkable mesh about half a metre before that.
  EXPECT_NEAR(agent->transform()->position().x, 9.5f, 0.3f);
  EXPECT_LT(agent->velocity().magnitude(), 0.01f);
  // The remaining distance runs to the end of the partial path, not to the goal, which is still
  // some 20 m away.
  EXPECT_LT(agent->remainingDistance(), 0.1f);

  EXPECT_FALSE(agent->SetDestination({0, 0, 80})) << "nothing of the mesh near the goal";
  // A refused destination also drops the path the agent had.
  EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavAgents, WarpPlacesOnTheMeshAndDropsThePath) {
  NavMeshAgent* agent = AddAgent({0, 0, -5});
  ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
  tw.Step(10);
  // The point is 1 m above the floor, so the agent must be set down on the mesh below. The old
  // goal at (0, 0, 5) must be forgotten, or the agent would walk off during the second that
  // follows.
  ASSERT_TRUE(agent->Warp({5, 1, 5}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  const Vector3 p = agent->transform()->position();
  EXPECT_NEAR(p.x, 5, 0.05f);
  EXPECT_NEAR(p.y, 0, 0.2f);
  tw.StepSeconds(1);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {5, 0, 5}), 0.01f) << "stands still with no path";

  EXPECT_FALSE(agent->Warp({100, 0, 100}));
  EXPECT_LT(FlatDistance(agent->transform()->position(), {5, 0, 5}), 0.01f) << "a failed warp moves nothing";
}

TEST_F(NavAgents, IsStoppedBrakesAndHoldsThePath) {
  NavMeshAgent* agent = AddAgent({-8, 0, -5});
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  tw.StepSeconds(1);
  agent->isStopped = true;
  tw.StepSeconds(1);
  // Taken only after a second of braking, so the slowing down itself does not count as movement.
  const Vector3 held = agent->transform()->position();
  tw.StepSeconds(1);
  EXPECT_LT(FlatDistance(agent->transform()->position(), held), 1e-4f);
  EXPECT_EQ(agent->velocity(), Vector3::zero);
  EXPECT_TRUE(agent->hasPath());
  // No new SetDestination is needed: the path kept during the stop is taken up again.
  agent->isStopped = false;
  Walk(agent, 6);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {8, 0, -5}), 0.1f);
}

TEST_F(NavAgents, WalksOnGameTime) {
  NavMeshAgent* agent = AddAgent({-8, 0, -5});
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  tw.StepSeconds(0.5);
  Time::SetTimeScale(0);
  const Vector3 held = agent->transform()->position();
  tw.StepSeconds(1);
  EXPECT_LT(FlatDistance(agent->transform()->position(), held), 1e-4f) << "no game time, no walking";
  // Has to be restored before the agent can be seen to walk on again.
  Time::SetTimeScale(1);
  tw.StepSeconds(0.5);
  EXPECT_GT(agent->transform()->position().x, held.x + 0.5f);
}

TEST_F(NavAgents, FollowsATransformMovedByHand) {
  NavMeshAgent* agent = AddAgent({-8, 0, -5});
  ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
  tw.StepSeconds(0.5);
  // Puts the agent on the goal's side of the wall, 2 m from the goal. A path still measured from
  // the old place would lead round the wall and be far longer than the 2.5 m allowed below.
  agent->transform()->SetPosition({6, 0, 5});
  // One frame lets the agent notice that its transform was moved.
  tw.Step();
  EXPECT_LT(FlatDistance(agent->nextPosition(), {6, 0, 5}), 0.2f) << "carries on from where it was put";
  EXPECT_LT(agent->remainingDistance(), 2.5f) << "the path was planned again from there";
  tw.StepSeconds(3);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {8, 0, 5}), 0.1f);
}

TEST_F(NavAgents, WithoutUpdatePositionTheTransformStays) {
  NavMeshAgent* agent = AddAgent({-8, 0, -5});
  agent->updatePosition = false;
  ASSERT_TRUE(agent->SetDestination({8, 0, -5}));
  tw.StepSeconds(1);
  EXPECT_LT(FlatDistance(agent->transform()->position(), {-8, 0, -5}), 1e-4f);
  // With updatePosition off, nextPosition is where the agent's progress can be read, for callers
  // that move the transform themselves.
  EXPECT_GT(agent->nextPosition().x, -7.0f) << "the agent itself walks on";
}

}  // namespace
}  // namespace gv
