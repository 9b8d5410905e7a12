#ifdef GUNVALE_HAS_RENDER
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/DesktopScene.hpp"
#include "platform/render/FigurePose.hpp"

namespace gv::test {
namespace {

struct Extent {
  Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
};

// The bounds of the posed shapes, from the corners of each unit shape's box.
Extent Bounds(const std::vector<ShapeInstance>& shapes) {
  Extent e;
  for (const ShapeInstance& s : shapes)
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) {
          const Vector3 p = s.model.MultiplyPoint3x4({x, y, z});
          e.min = Vector3::Min(e.min, p);
          e.max = Vector3::Max(e.max, p);
        }
  return e;
}

// A figure in the game's animator state `state`, posed through the game's table.
std::vector<ShapeInstance> Pose(const char* state, float t = 0, bool aiming = false) {
  FigureState s;
  s.posture = DesktopScene::FigurePoses().PostureOf(state);
  s.normalizedTime = t;
  s.aiming = aiming;
  return FigurePose::Build(s);
}

// The rifle's receiver: the longest box along the figure's forward axis, the first the pose adds.
Vector3 Rifle(const std::vector<ShapeInstance>& shapes) {
  for (const ShapeInstance& s : shapes)
    if (s.kind == ShapeInstance::Kind::Cube && s.model.MultiplyVector(Vector3::forward).magnitude() > 0.7f)
      return s.model.GetPosition();
  return {};
}

TEST(FigurePose, StatesGiveTheirPostureHeightAndLean) {
  struct Row {
    const char* state;
    float t;
    float minTop, maxTop;  // metres: the figure's highest point
    float centreX;         // sign of the lean: the middle of the figure left (-) or right (+)
  };
  const Row rows[] = {
      {"Idle", 0, 1.7f, 2.0f, 0},
      {"Run", 0.25f, 1.7f, 2.05f, 0},
      {"SittingLeftCover", 0, 1.0f, 1.45f, 0},
      {"OutOfCoverStraightUpRight", 0.5f, 1.55f, 2.0f, 0},
      {"OutOfCoverStandingLeft", 0.5f, 1.6f, 2.0f, -1},
      {"OutOfCoverStandingRight", 0.5f, 1.6f, 2.0f, 1},
      {"JumpOver", 0.5f, 1.9f, 2.8f, 0},
      {"RunningSlide", 0.5f, 0.6f, 1.4f, 0},
      {"Death", 1.0f, 0.0f, 0.7f, 0},
      {"SomethingNew", 0, 1.7f, 2.0f, 0},  // an unknown state stands like Idle
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    const Extent e = Bounds(Pose(r.state, r.t));
    EXPECT_GE(e.max.y, r.minTop);
    EXPECT_LE(e.max.y, r.maxTop);
    const float centre = (e.min.x + e.max.x) * 0.5f;
    if (r.centreX < 0) {
      EXPECT_LT(centre, -0.1f);
    } else if (r.centreX > 0) {
      EXPECT_GT(centre, 0.1f);
    }
  }
}

TEST(FigurePose, RunStridesAlternateAndAimingRaisesTheRifle) {
  const auto a = Pose("Run", 0.25f), b = Pose("Run", 0.75f);
  ASSERT_EQ(a.size(), b.size());
  float reach = 0;  // metres the same shape moves along the run between the two strides
  for (size_t i = 0; i < a.size(); ++i)
    reach = std::max(reach, std::abs(a[i].model.GetPosition().z - b[i].model.GetPosition().z));
  EXPECT_GT(reach, 0.5f) << "the feet swap places";
  const Vector3 lowered = Rifle(Pose("Idle")), raised = Rifle(Pose("Idle", 0, true));
  EXPECT_GT(raised.y, lowered.y + 0.2f);
  EXPECT_GT(raised.y, 1.35f) << "at the shoulder";
}

// The enemy's own states: a patrol walk strides shorter than a run, the shocked start throws the
// arms up mid-clip and settles by its end, and the aiming stance holds the rifle at the shoulder.
TEST(FigurePose, EnemyWalkShockedAndAimIdle) {
  auto reach = [](const char* state) {
    const auto a = Pose(state, 0.25f), b = Pose(state, 0.75f);
    float most = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
      most = std::max(most, std::abs(a[i].model.GetPosition().z - b[i].model.GetPosition().z));
    return most;
  };
  EXPECT_GT(reach("Walk"), 0.2f);
  EXPECT_LT(reach("Walk"), reach("Run"));
  const Vector3 idle = Rifle(Pose("Idle"));
  EXPECT_GT(Rifle(Pose("Shocked", 0.5f)).y, idle.y + 0.2f);
  EXPECT_NEAR(Rifle(Pose("Shocked", 1.0f)).y, idle.y, 0.05f);
  EXPECT_NEAR(Rifle(Pose("AimIdle")).y, Rifle(Pose("Idle", 0, true)).y, 0.01f);
}

TEST(FigurePose, GunsFollowWhatTheFigureCarries) {
  // Boxes at least as long as a gun, by what is held and carried.
  auto guns = [](const FigureState& s) {
    int n = 0;
    for (const ShapeInstance& shape : FigurePose::Build(s))
      if (shape.kind == ShapeInstance::Kind::Cube && shape.model.MultiplyVector(Vector3::forward).magnitude() > 0.7f)
        ++n;
    return n;
  };
  FigureState s;
  EXPECT_EQ(guns(s), 1) << "the default rifle in the hands";
  s.heldGun = Vector3::zero;
  EXPECT_EQ(guns(s), 0) << "every gun put away";
  s.backGun = {0.06f, 0.1f, 0.8f};
  s.hipGun = {0.06f, 0.09f, 0.95f};
  EXPECT_EQ(guns(s), 2) << "two carried";
  // The held box is the gun's size: a launcher's length.
  s = FigureState{};
  s.heldGun = {0.14f, 0.14f, 1.1f};
  float longest = 0;
  for (const ShapeInstance& shape : FigurePose::Build(s))
    if (shape.kind == ShapeInstance::Kind::Cube)
      longest = std::max(longest, shape.model.MultiplyVector(Vector3::forward).magnitude());
  EXPECT_NEAR(longest, 1.1f, 1e-3f);
}

// The arms bend at the elbow and are never pulled longer than they are: in every posture, aimed,
// reloading or not, the forearms (the limbs of the wrist's thickness) keep their length and every
// shape is a finite place.
TEST(FigurePose, ArmsKeepTheirLengthInEveryPosture) {
  for (int p = 0; p <= static_cast<int>(FigurePosture::Fall); ++p) {
    for (int flags = 0; flags < 4; ++flags) {
      FigureState s;
      s.posture = static_cast<FigurePosture>(p);
      s.normalizedTime = 0.4f;
      s.aiming = flags & 1;
      s.reloading = flags & 2;
      SCOPED_TRACE(testing::Message() << "posture " << p << " flags " << flags);
      int forearms = 0;
      for (const ShapeInstance& shape : FigurePose::Build(s)) {
        for (float v : shape.model.m) ASSERT_TRUE(std::isfinite(v));
        if (shape.kind != ShapeInstance::Kind::Cylinder) continue;
        const float thick = shape.model.MultiplyVector(Vector3::right).magnitude();
        if (std::abs(thick - 0.092f) > 1e-3f) continue;
        ++forearms;
        EXPECT_LE(shape.model.MultiplyVector(Vector3::up).magnitude(), 0.275f);
      }
      EXPECT_EQ(forearms, 2);
    }
  }
}

// The renderer knows no state names: a table maps them, the first rule that matches wins, a
// rule's `unless` part vetoes it, and a name no rule matches stands.
TEST(FigurePose, TheTableGivesTheFirstMatchingRulesPosture) {
  FigurePoseTable table;
  table.rules = {{"Dash", "Stop", FigurePosture::Run}, {"Dash", "", FigurePosture::Walk},
                 {"Down", "", FigurePosture::Fall}};
  EXPECT_EQ(table.PostureOf("FastDash"), FigurePosture::Run);
  EXPECT_EQ(table.PostureOf("DashStop"), FigurePosture::Walk);
  EXPECT_EQ(table.PostureOf("DownDash"), FigurePosture::Run);
  EXPECT_EQ(table.PostureOf("Idle"), FigurePosture::Stand);
  EXPECT_EQ(FigurePoseTable{}.PostureOf("Run"), FigurePosture::Stand);
}

}  // namespace
}  // namespace gv::test
#endif
